"""The ThreadSanitizer run's summary names the test and the frames of each race, past the
sanitizer's wrappers, and fails on any file the sanitizer wrote."""

import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

RACES = Path(__file__).resolve().parents[3] / "tools/tsan/races.py"

IN_A_LIBRARY = """==================
WARNING: ThreadSanitizer: data race (pid=19343)
  Read of size 1 at 0x7b10000040b0 by thread T3:
    #0 memcmp ../../../../src/libsanitizer/sanitizer_common/sanitizer_common_interceptors.inc:891 (libtsan.so.2+0x63d04)
    #1 memcmp ../../../../src/libsanitizer/sanitizer_common/sanitizer_common_interceptors.inc:887 (libtsan.so.2+0x63d04)
    #2 <null> <null> (libcpp-httplib.so.0.11+0x6ead2)

  Previous write of size 1 at 0x7b10000040b0 by thread T2:
    #0 memcpy ../../../../src/libsanitizer/sanitizer_common/sanitizer_common_interceptors.inc:827 (libtsan.so.2+0x5dda6)
    #1 <null> <null> (libcpp-httplib.so.0.11+0x6e4a3)

  Location is heap block of size 64 at 0x7b1000004080 allocated by thread T2:
    #0 operator new(unsigned long) ../../../../src/libsanitizer/tsan/tsan_new_delete.cpp:64 (libtsan.so.2+0x87323)
    #1 <null> <null> (libcpp-httplib.so.0.11+0x6f80b)

  Thread T3 (tid=19347, running) created by thread T1 at:
    #0 pthread_create ../../../../src/libsanitizer/tsan/tsan_interceptors_posix.cpp:1001 (libtsan.so.2+0x5e686)
    #1 std::thread::_M_start_thread(std::unique_ptr<std::thread::_State, std::default_delete<std::thread::_State> >, void (*)()) <null> (libstdc++.so.6+0xd4578)

SUMMARY: ThreadSanitizer: data race (/lib/x86_64-linux-gnu/libcpp-httplib.so.0.11+0x6ead2)
==================
"""

IN_OUR_CODE = """==================
WARNING: ThreadSanitizer: data race (pid=13938)
  Read of size 4 at 0x56400faecbe8 by thread T2:
    #0 operator()<httplib::Request, httplib::Response> ../tests/platform/net/HttpTest.cpp:31 (net-tests+0x2dbb8)
    #1 __invoke_impl<void, (anonymous namespace)::HttpTest::HttpTest()::<lambda(const auto:50&, auto:51&)>&, const httplib::Request&, httplib::Response&> /usr/include/c++/12/bits/invoke.h:61 (net-tests+0x2dbb8)
    #2 httplib::Server::dispatch_request(httplib::Request&, httplib::Response&, std::vector<std::pair<std::__cxx11::basic_regex<char, std::__cxx11::regex_traits<char> >, std::function<void (httplib::Request const&, httplib::Response&)> > > const&) <null> (libcpp-httplib.so.0.11+0x3c903)

  Previous write of size 4 at 0x56400faecbe8 by main thread:
    #0 TestBody ../tests/platform/net/HttpTest.cpp:98 (net-tests+0x32e13)
    #1 void testing::internal::HandleExceptionsInMethodIfSupported<testing::Test, void>(testing::Test*, void (testing::Test::*)(), char const*) <null> (net-tests+0x92b06)

  As if synchronized via sleep:
    #0 nanosleep ../../../../src/libsanitizer/tsan/tsan_interceptors_posix.cpp:358 (libtsan.so.2+0x620f6)

  Location is global '(anonymous namespace)::hits' of size 4 at 0x56400faecbe8 (net-tests+0x98be8)

SUMMARY: ThreadSanitizer: data race ../tests/platform/net/HttpTest.cpp:31 in operator()
==================
"""


def summarise(files):
    with tempfile.TemporaryDirectory() as folder:
        for name, text in files.items():
            (Path(folder) / name).write_text(text)
        run = subprocess.run([sys.executable, RACES, folder], capture_output=True, text=True)
    return run.returncode, run.stdout


class Summary(unittest.TestCase):
    def test_each_access_is_named_past_the_wrappers_under_its_test(self):
        status, text = summarise(
            {
                "tests.HttpTest.Lined.net-tests.19343": IN_A_LIBRARY + IN_A_LIBRARY,
                "survival.deepward-drive.13938": IN_OUR_CODE,
            }
        )
        self.assertEqual(status, 1)
        self.assertEqual(
            text.splitlines(),
            [
                "survival.deepward-drive: 1 reports",
                "  1 x data race",
                "    Read by thread T2: operator() HttpTest.cpp:31"
                " < httplib::Server::dispatch_request",
                "    Previous write by main thread: TestBody HttpTest.cpp:98"
                " < void testing::internal::HandleExceptionsInMethodIfSupported",
                "tests.HttpTest.Lined.net-tests: 2 reports",
                "  2 x data race",
                "    Read by thread T3: memcmp < libcpp-httplib.so.0.11+0x6ead2",
                "    Previous write by thread T2: memcpy < libcpp-httplib.so.0.11+0x6e4a3",
                "3 reports from 2 programs",
            ],
        )

    def test_any_file_fails_and_none_passes(self):
        fatal = "FATAL: ThreadSanitizer: unexpected memory mapping\n"
        status, text = summarise({"random.deepward-drive.7": fatal})
        self.assertEqual(status, 1)
        self.assertIn("random.deepward-drive: no report, but", text)
        self.assertIn("unexpected memory mapping", text)
        self.assertEqual(summarise({}), (0, ""))


if __name__ == "__main__":
    unittest.main()
