// The hook a feature opens around a change of the user's: nested steps are
// one, named by the outermost, and a step ends also when it fails.
#include "workbench/UserStep.h"

#include "WorkbenchFixture.h"

#include <stdexcept>
#include <string>
#include <vector>

using namespace brevanta;

namespace {

class UserStepTest : public WorkbenchTest {
protected:
    UserStepTest()
    {
        wb.Steps.Began.Connect([this](UserStepName name) { heard.push_back({"began", name, wb.m1.Cell(0, 0)}); });
        wb.Steps.Ended.Connect([this](UserStepName name) { heard.push_back({"ended", name, wb.m1.Cell(0, 0)}); });
    }

    struct Heard {
        std::string what;
        UserStepName name;
        std::string cell; // m1's first cell when heard
        friend bool operator==(const Heard&, const Heard&) = default;
    };
    std::vector<Heard> heard;
};

TEST_F(UserStepTest, NestedStepsAreOneNamedByTheOutermost)
{
    {
        const UserStep outer(wb, UserStepName::PasteMatrix);
        EXPECT_TRUE(wb.Steps.Open());
        {
            const UserStep inner(wb, UserStepName::Rows1Change);
            wb.m1.SetCell(0, 0, "7");
        }
        EXPECT_TRUE(wb.Steps.Open());
        wb.m1.SetCell(0, 0, "8");
    }
    EXPECT_FALSE(wb.Steps.Open());
    EXPECT_EQ(
        heard,
        (std::vector<Heard>{{"began", UserStepName::PasteMatrix, "2"}, {"ended", UserStepName::PasteMatrix, "8"}}));
}

TEST_F(UserStepTest, AFailedStepEndsWithWhatItChanged)
{
    EXPECT_THROW(
        {
            const UserStep step(wb, UserStepName::CopyToMatrix1);
            wb.m1.SetCell(0, 0, "4");
            throw std::runtime_error("failed half way");
        },
        std::runtime_error);
    EXPECT_FALSE(wb.Steps.Open());
    EXPECT_EQ(heard.back(), (Heard{"ended", UserStepName::CopyToMatrix1, "4"}));
}

TEST_F(UserStepTest, AListenerThatFailsAtTheStartLeavesNoStepOpen)
{
    {
        const ScopedConnection failing = wb.Steps.Began.ConnectScoped([](UserStepName) { throw std::bad_alloc(); });
        EXPECT_THROW(UserStep(wb, UserStepName::PasteMatrix), std::bad_alloc);
        EXPECT_FALSE(wb.Steps.Open());
    }
    // The next step begins and ends as any other.
    {
        const UserStep next(wb, UserStepName::ShowTheSteps);
    }
    EXPECT_EQ(heard.back().what, "ended");
}

TEST(CellEditStepTest, NamesTheMatrixAndTheKindOfEdit)
{
    EXPECT_EQ(CellEditStep(1, CellEdit::Typing), UserStepName::TypingInMatrix1);
    EXPECT_EQ(CellEditStep(2, CellEdit::Typing), UserStepName::TypingInMatrix2);
    EXPECT_EQ(CellEditStep(2, CellEdit::Cut), UserStepName::CutInMatrix2);
    EXPECT_EQ(CellEditStep(1, CellEdit::Paste), UserStepName::PasteInMatrix1);
    EXPECT_EQ(CellEditStep(2, CellEdit::Delete), UserStepName::DeleteInMatrix2);
    EXPECT_THROW(CellEditStep(3, CellEdit::Typing), std::logic_error);
}

} // namespace
