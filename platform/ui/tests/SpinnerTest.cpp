// The spinner turns exactly while it is enabled, also when a container disables it.

#include "platform/ui/Spinner.h"

#include <gtest/gtest.h>

#include <QWidget>

namespace {

TEST(Spinner, TurnsWhileEnabled) {
    QWidget container;
    auto* spinner = new ui::Spinner(&container);
    EXPECT_TRUE(spinner->isAnimating());

    spinner->setEnabled(false);
    EXPECT_FALSE(spinner->isAnimating());
    spinner->setEnabled(true);
    EXPECT_TRUE(spinner->isAnimating());

    container.setEnabled(false);
    EXPECT_FALSE(spinner->isAnimating());
    container.setEnabled(true);
    EXPECT_TRUE(spinner->isAnimating());
}

} // namespace
