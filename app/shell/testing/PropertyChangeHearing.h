#pragma once
// Counts the changes of one X property the program hears, on any window. The server sends the
// program each change after every event it sent it before: a change heard tells the test that the
// program has taken those in.
//
//   PropertyChangeHearing hearing(marker);   // hears from now on, for its life
//   const std::uint32_t awaited = hearing.heardGet() + 1;
//   ... the property changed ...
//   QTest::qWaitFor([&] { return hearing.heardGet() >= awaited; });

#include <QAbstractNativeEventFilter>

#include <cstdint>

namespace shelltest {

class PropertyChangeHearing : public QAbstractNativeEventFilter {
public:
    explicit PropertyChangeHearing(std::uint32_t property);
    ~PropertyChangeHearing() override;
    PropertyChangeHearing(const PropertyChangeHearing&) = delete;
    PropertyChangeHearing& operator=(const PropertyChangeHearing&) = delete;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;
    std::uint32_t heardGet() const { return heard_; }

private:
    const std::uint32_t property_;
    std::uint32_t heard_ = 0;
};

} // namespace shelltest
