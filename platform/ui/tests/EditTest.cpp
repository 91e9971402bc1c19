// The one-line field: its filter and length limit hold for code writes too, and onChange
// runs only when the user commits a changed text.

#include "platform/ui/Edit.h"
#include "platform/ui/Rtti.h"
#include "platform/ui/testing/UiTestSupport.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFocusEvent>
#include <QTest>

#include <string>
#include <tuple>

namespace {

struct WriteCase {
    const char* name;
    const char* filter;
    int maxLength;
    const char* written;
    const char* read;
};

// The roads a text takes into the field.
enum class Road { Code, Typed, ByName };

void write(ui::Edit& edit, Road road, const QString& text) {
    switch (road) {
    case Road::Code: edit.textSet(text); break;
    case Road::Typed: QTest::keyClicks(&edit, text); break;
    case Road::ByName: ASSERT_TRUE(ui::rtti::propertySet(&edit, QStringLiteral("Text"), text)); break;
    }
}

class EditWriteTest : public ::testing::TestWithParam<std::tuple<WriteCase, Road>> {};

TEST_P(EditWriteTest, EveryRoadObeysTheFilterAndTheLimit) {
    const auto& [c, road] = GetParam();
    ui::Edit edit;
    edit.filterCharSet(QString::fromLatin1(c.filter));
    edit.maxLengthSet(c.maxLength);
    write(edit, road, QString::fromLatin1(c.written));
    EXPECT_EQ(ui::rtti::propertyGet(&edit, QStringLiteral("Text")).toString(), QString::fromLatin1(c.read));
}

const WriteCase writeCases[] = {
    {"NoLimits", "", 0, "a1 b2", "a1 b2"},
    {"LimitCuts", "", 2, "120", "12"},
    {"FilterDrops", "0123456789", 0, "1a2b3", "123"},
    {"FilterBeforeLimit", "0123456789", 2, "x1y20", "12"},
    {"NothingAllowed", "0123456789", 0, "abc", ""},
    {"Empty", "0123456789", 2, "", ""},
};

std::string writeCaseName(const ::testing::TestParamInfo<std::tuple<WriteCase, Road>>& info) {
    const auto& [c, road] = info.param;
    const char* roadName = road == Road::Code ? "Code_" : road == Road::Typed ? "Typed_" : "ByName_";
    return roadName + std::string(c.name);
}

INSTANTIATE_TEST_SUITE_P(Table, EditWriteTest,
                         ::testing::Combine(::testing::ValuesIn(writeCases),
                                            ::testing::Values(Road::Code, Road::Typed, Road::ByName)),
                         writeCaseName);

TEST(EditTest, AKeyTypedIntoAFullFieldIsRefused) {
    ui::Edit edit;
    edit.maxLengthSet(2);
    edit.textSet(QStringLiteral("12"));
    edit.setCursorPosition(1);
    QTest::keyClick(&edit, Qt::Key_5);
    EXPECT_EQ(edit.textGet(), QStringLiteral("12"));
}

TEST(EditTest, ALimitOrFilterSetLaterCutsTheTextShown) {
    ui::Edit edit;
    edit.textSet(QStringLiteral("12a45"));
    edit.filterCharSet(QStringLiteral("0123456789"));
    EXPECT_EQ(edit.textGet(), QStringLiteral("1245"));
    edit.maxLengthSet(3);
    EXPECT_EQ(edit.textGet(), QStringLiteral("124"));
}

enum class Commit { Enter, FocusLoss };

struct CommitCase {
    const char* name;
    const char* written;  // by code first
    const char* typed;    // then by the user ('\b' erases)
    Commit commit;
    int commits;          // how often the user commits
    int changes;
};

class EditCommitTest : public ::testing::TestWithParam<CommitCase> {};

void commit(ui::Edit& edit, Commit how) {
    if (how == Commit::Enter) {
        QTest::keyClick(&edit, Qt::Key_Return);
        return;
    }
    QFocusEvent focusIn(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(&edit, &focusIn);
    QFocusEvent focusOut(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(&edit, &focusOut);
}

void type(ui::Edit& edit, const char* keys) {
    for (const char* key = keys; *key != '\0'; ++key) {
        if (*key == '\b') {
            QTest::keyClick(&edit, Qt::Key_Backspace);
        } else {
            QTest::keyClick(&edit, *key);
        }
    }
}

TEST_P(EditCommitTest, NotifiesOnlyACommittedChange) {
    const CommitCase& c = GetParam();
    ui::Edit edit;
    // Digits only, three at most: the refused keys of some rows.
    edit.filterCharSet(QStringLiteral("0123456789"));
    edit.maxLengthSet(3);
    int changes = 0;
    edit.onChange = [&] { ++changes; };
    edit.textSet(QString::fromLatin1(c.written));
    edit.end(false);
    type(edit, c.typed);
    for (int round = 0; round < c.commits; ++round) {
        commit(edit, c.commit);
    }
    EXPECT_EQ(changes, c.changes);
}

const CommitCase commitCases[] = {
    {"CodeWriteThenEnter", "5", "", Commit::Enter, 1, 0},
    {"CodeWriteThenFocusLoss", "5", "", Commit::FocusLoss, 1, 0},
    {"TypedThenEnter", "5", "0", Commit::Enter, 1, 1},
    {"TypedThenFocusLoss", "5", "0", Commit::FocusLoss, 1, 1},
    {"EnterAgainIsNoNewChange", "5", "0", Commit::Enter, 3, 1},
    {"TypedBackToTheSameText", "5", "0\b", Commit::Enter, 1, 0},
    {"TypedWithoutCommit", "5", "0", Commit::Enter, 0, 0},
    {"TypedThenARefusedCharacter", "5", "0x", Commit::Enter, 1, 1},
    {"TypedBeyondTheLimit", "5", "000", Commit::FocusLoss, 1, 1},
    {"OnlyARefusedCharacter", "5", "x", Commit::Enter, 1, 0},
};

INSTANTIATE_TEST_SUITE_P(Table, EditCommitTest, ::testing::ValuesIn(commitCases), uitest::caseName<CommitCase>);

TEST(EditTest, ACodeWriteAfterACommitIsTheNewBase) {
    ui::Edit edit;
    int changes = 0;
    edit.onChange = [&] { ++changes; };
    type(edit, "1");
    commit(edit, Commit::Enter);
    edit.textSet(QStringLiteral("7"));
    edit.end(false);
    type(edit, "\b7");
    commit(edit, Commit::Enter);
    EXPECT_EQ(changes, 1) << "the text typed equals the one written";
}

TEST(EditTest, KeyHooksSeeKeysAndMayEatThem) {
    ui::Edit edit;
    QList<int> down;
    QList<int> up;
    edit.onKeyDown = [&](int& key, Qt::KeyboardModifiers) {
        down.append(key);
        if (key == Qt::Key_X) {
            key = 0;
        }
    };
    edit.onKeyUp = [&](int& key, Qt::KeyboardModifiers) { up.append(key); };
    QTest::keyClicks(&edit, QStringLiteral("axb"));
    EXPECT_EQ(edit.textGet(), QStringLiteral("ab"));
    EXPECT_EQ(down, (QList<int>{Qt::Key_A, Qt::Key_X, Qt::Key_B}));
    EXPECT_EQ(up, (QList<int>{Qt::Key_A, Qt::Key_X, Qt::Key_B}));
}

} // namespace
