/*
 * Checks the exact text of built queries and the fixed-length reading of streams.
 */
#include "services/HttpHelper.h"
#include "services/ServiceForm.h"

#include <gtest/gtest.h>
#include <sstream>

namespace {

TEST(RequestHelpers, QueriesAreNotEncodedAndShortStreamsArePadded) {
    const ServiceForm form = ServiceForm().Set("a", 1).Set("b", "x y");
    EXPECT_EQ(form.CreateGetData("/p"), "/p?a=1&b=x y");
    EXPECT_EQ(ServiceForm().CreateGetData("/p?c=2"), "/p?c=2&");

    std::istringstream stream("abc");
    EXPECT_EQ(HttpHelper::Stream2byte(stream, 2), "ab");
    // Only c is left, so a zero byte fills the second place; the explicit length keeps it in the
    // expected string.
    EXPECT_EQ(HttpHelper::Stream2byte(stream, 2), std::string("c\0", 2));
}

} // namespace
