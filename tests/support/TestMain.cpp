#include <gtest/gtest.h>

#if defined(__SANITIZE_THREAD__)
#include <sanitizer/common_interface_defs.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

/// The file prefix that TSAN_OPTIONS sends reports to, or none when they go to a stream.
std::string RaceLogPath() {
    const char* options = std::getenv("TSAN_OPTIONS");
    const std::string_view all = options ? options : "";
    std::string path;
    for (size_t start = 0; start < all.size();) {
        const size_t end = std::min(all.find_first_of(" :", start), all.size());
        const std::string_view option = all.substr(start, end - start);
        if (option.starts_with("log_path=")) {
            path = option.substr(option.find('=') + 1);
        }
        start = end + 1;
    }
    return path == "stdout" || path == "stderr" ? "" : path;
}

/// Sends each test's race reports to a file of its own, named after the test, so that a run of
/// every program tells which test met a race: LOG_PATH.Suite.Test.PROGRAM.PID.
class RaceLogPerTest : public testing::EmptyTestEventListener {
public:
    explicit RaceLogPerTest(std::string path) : path_(std::move(path)) {}

    void OnTestStart(const testing::TestInfo& test) override {
        std::string name = std::string(test.test_suite_name()) + "." + test.name();
        std::replace(name.begin(), name.end(), '/', '_'); // a parameter's number
        __sanitizer_set_report_path((path_ + "." + name).c_str());
    }

private:
    std::string path_;
};

} // namespace
#endif

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
#if defined(__SANITIZE_THREAD__)
    if (std::string path = RaceLogPath(); !path.empty()) {
        testing::UnitTest::GetInstance()->listeners().Append(new RaceLogPerTest(std::move(path)));
    }
#endif
    return RUN_ALL_TESTS();
}
