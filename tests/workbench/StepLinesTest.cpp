// "Do it!" writes the log; copy and print recognise a worked product by
// reading the log back. Both take their lines from the same builders, and
// here they are held to agree: every product "Do it!" finishes is found
// whole, with the result it shows, and one it had to stop is never taken
// for a product.
#include "WorkbenchFixture.h"

#include "workbench/Exceptions.h"
#include "workbench/transfer/WorkedProduct.h"

#include <cctype>

using namespace brevanta;

namespace {

struct Agreement {
    const char* what;
    Matrix m1, m2;
    Matrix product; // in plain decimal; empty when "Do it!" stops at an overflow
};

class ProductAndWorkedProduct : public WorkbenchTest, public testing::WithParamInterface<Agreement> { };

TEST_P(ProductAndWorkedProduct, Agree)
{
    const Agreement& a = GetParam();
    Dimensions(static_cast<int>(a.m1.size()), static_cast<int>(a.m1[0].size()), static_cast<int>(a.m2.size()),
               static_cast<int>(a.m2[0].size()));
    Write(wb.m1, a.m1);
    Write(wb.m2, a.m2);
    bool finished = true;
    try {
        wb.butGoClick();
    } catch (const EIntOverflow&) {
        finished = false;
    }
    ASSERT_EQ(finished, !a.product.empty());
    const auto worked = FindWorkedProduct(wb);
    if (!finished) {
        EXPECT_FALSE(worked);
        return;
    }
    ASSERT_TRUE(worked);
    EXPECT_EQ(worked->result, a.product);
    EXPECT_EQ(Read(wb.m3), a.product);
}

INSTANTIATE_TEST_SUITE_P(
    Products, ProductAndWorkedProduct,
    testing::Values(
        Agreement{"sample", kSample1, kSample2, kSampleProduct}, Agreement{"one by one", {{"-7"}}, {{"6"}}, {{"-42"}}},
        Agreement{"row times column", {{"1", "2", "3"}}, {{"4"}, {"5"}, {"6"}}, {{"32"}}},
        Agreement{"column times row", {{"2"}, {"-3"}}, {{"4", "0"}}, {{"8", "0"}, {"-12", "0"}}},
        // Entries as a user may type them; the log writes them in plain decimal.
        Agreement{"typed forms", {{"+3", "007"}}, {{"$ff"}, {"-0"}}, {{"765"}}},
        Agreement{"the ends of the range", {{"2147483647", "-2147483648"}}, {{"-1"}, {"0"}}, {{"-2147483647"}}},
        Agreement{"a total back in range", {{"2147483647", "-1"}}, {{"1"}, {"1"}}, {{"2147483646"}}},
        Agreement{"a term overflows", {{"65536"}}, {{"65536"}}, {}},
        Agreement{"the total overflows in the last cell", {{"1", "1"}, {"2147483647", "1"}}, {{"1"}, {"1"}}, {}}),
    [](const testing::TestParamInfo<Agreement>& info) {
        std::string name;
        for (const char* c = info.param.what; *c; ++c)
            if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
        return name;
    });

} // namespace
