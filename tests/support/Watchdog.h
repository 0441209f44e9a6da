#pragma once

// The last bound on a test, for waits that no helper of the tests can break off: a wait inside the program that never
// ends (a pause whose end never comes, a loop that keeps letting events in) or a Qt layout that never finishes. A
// test that runs longer than the bound ends the test program with a message naming it, in seconds instead of at
// CTest's limit. The slowest test of these suites takes about two seconds (a pause after a right answer).
//   int main(...) { ...; TestWatchdog watchdog; return RUN_ALL_TESTS(); }

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

class TestWatchdog {
public:
    static constexpr std::chrono::seconds kBound{15};

    TestWatchdog() : thread_([this] { Watch(); })
    {
        ::testing::UnitTest::GetInstance()->listeners().Append(new Listener(*this));
    }
    ~TestWatchdog()
    {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            done_ = true;
        }
        changed_.notify_all();
        thread_.join();
    }
    TestWatchdog(const TestWatchdog&) = delete;
    TestWatchdog& operator=(const TestWatchdog&) = delete;

private:
    // Lives in GoogleTest's list of listeners, which deletes it; the watchdog outlives every test.
    class Listener final : public ::testing::EmptyTestEventListener {
    public:
        explicit Listener(TestWatchdog& dog) : dog_(dog) {}
        void OnTestStart(const ::testing::TestInfo& test) override
        {
            dog_.Arm(std::string(test.test_suite_name()) + "." + test.name());
        }
        void OnTestEnd(const ::testing::TestInfo&) override { dog_.Arm(std::string()); }

    private:
        TestWatchdog& dog_;
    };

    void Arm(std::string test)
    {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            test_ = std::move(test);
            deadline_ = std::chrono::steady_clock::now() + kBound;
            ++generation_;
        }
        changed_.notify_all();
    }

    void Watch()
    {
        std::unique_lock<std::mutex> lock(mutex_);
        while (!done_) {
            if (test_.empty()) {
                changed_.wait(lock);
                continue;
            }
            const unsigned long generation = generation_;
            if (changed_.wait_until(lock, deadline_, [&] { return done_ || generation_ != generation; }))
                continue;
            std::fprintf(stderr, "\n%s did not end within %lld s and was stopped: it waits for what does not come\n",
                         test_.c_str(), static_cast<long long>(kBound.count()));
            std::fflush(stderr);
            std::fflush(stdout);
            std::_Exit(1);
        }
    }

    std::mutex mutex_;
    std::condition_variable changed_;
    std::string test_;  // the test running, empty between tests
    std::chrono::steady_clock::time_point deadline_;
    unsigned long generation_ = 0;
    bool done_ = false;
    std::thread thread_;  // last: it starts on the members above
};
