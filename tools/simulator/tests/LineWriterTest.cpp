// Pacing at the line rate (10 bits a byte), unpaced writes, and waits that a stop signal ends.

#include "tools/simulator/LineWriter.h"

#include "tools/simulator/FileDescriptor.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fcntl.h>
#include <future>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

namespace {

using namespace simulator;
using std::chrono::milliseconds;
using Clock = std::chrono::steady_clock;

class LineWriterTest : public testing::Test {
protected:
    void SetUp() override {
        int ends[2];
        ASSERT_EQ(::pipe2(ends, O_NONBLOCK), 0);
        readEnd = FileDescriptor(ends[0]);
        writeEnd = FileDescriptor(ends[1]);
        stop = FileDescriptor(::eventfd(0, 0));
    }

    std::size_t bytesWaiting() const {
        std::uint8_t buffer[4096];
        const ssize_t count = ::read(readEnd.get(), buffer, sizeof buffer);
        return count > 0 ? static_cast<std::size_t>(count) : 0;
    }

    void stopSignal() const {
        const std::uint64_t one = 1;
        ASSERT_EQ(::write(stop.get(), &one, sizeof one), 8);
    }

    FileDescriptor readEnd;
    FileDescriptor writeEnd;
    FileDescriptor stop;
};

TEST_F(LineWriterTest, PacedAtTenBitsAByte) {
    struct Case {
        std::uint32_t rate;
        std::size_t count;
        milliseconds least;
    } cases[] = {
        {9600, 60, milliseconds(62)},
        {115200, 576, milliseconds(50)},
        {0, 4000, milliseconds(0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rate);
        const LineWriter line(writeEnd.get(), stop.get());
        const Clock::time_point begin = Clock::now();
        EXPECT_TRUE(line.bytesWrite(std::vector<std::uint8_t>(c.count, 0x55), c.rate));
        const auto took = Clock::now() - begin;
        EXPECT_GE(took, c.least);
        EXPECT_LT(took, c.least + milliseconds(250));
        EXPECT_EQ(bytesWaiting(), c.count);
    }
}

TEST_F(LineWriterTest, FirstByteArrivesOnlyAfterItsOwnTime) {
    const LineWriter line(writeEnd.get(), stop.get());
    std::promise<Clock::time_point> writeBegins;
    std::future<Clock::time_point> begin = writeBegins.get_future();
    std::future<bool> writing = std::async(std::launch::async, [&] {
        writeBegins.set_value(Clock::now());
        return line.bytesWrite(std::vector<std::uint8_t>(3, 0), 300);
    });
    // Seen no sooner than it arrived, against a start taken before the write began: however
    // late either thread runs, the time measured is never shorter than the true one.
    pollfd readable{readEnd.get(), POLLIN, 0};
    ASSERT_EQ(::poll(&readable, 1, 10000), 1);
    const Clock::time_point arrived = Clock::now();
    // At 300 bit/s a byte takes 33.3 ms on the line.
    EXPECT_GE(arrived - begin.get(), std::chrono::microseconds(33333));
    EXPECT_TRUE(writing.get());
    EXPECT_EQ(bytesWaiting(), 3u);
}

TEST_F(LineWriterTest, StopEndsPausesAndPacedWrites) {
    const LineWriter line(writeEnd.get(), stop.get());
    const Clock::time_point begin = Clock::now();
    std::future<bool> pausing = std::async(std::launch::async, [&] { return line.pause(10000); });
    std::future<bool> writing = std::async(std::launch::async, [&] {
        return line.bytesWrite(std::vector<std::uint8_t>(1000, 0), 300);
    });
    std::this_thread::sleep_for(milliseconds(50));
    stopSignal();
    EXPECT_FALSE(pausing.get());
    EXPECT_FALSE(writing.get());
    EXPECT_LT(Clock::now() - begin, milliseconds(2000));
}

TEST_F(LineWriterTest, PauseWaitsItsTime) {
    const LineWriter line(writeEnd.get(), stop.get());
    const Clock::time_point begin = Clock::now();
    EXPECT_TRUE(line.pause(40));
    EXPECT_GE(Clock::now() - begin, milliseconds(40));
    EXPECT_TRUE(line.pause(0));
}

} // namespace
