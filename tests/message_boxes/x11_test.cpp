// The program's boxes shown for real on an X server of the test's own, in one edition of each
// code page: the server maps a box whose title, text and button captions are the edition's.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/error_box.h"
#include "platform/window/message_box.h"
#include "platform/window/testing/test_driver.h"
#include "platform/window/window.h"
#include "texts/texts.h"

namespace {

// Set once for the whole suite; while it is false, each test skips.
bool onX;

// The static flag alternates: the first call fails and the next reallocates for real. Each
// iteration makes exactly two calls, so the flag is back to false for the next code page.
void* FailOnce(void* block, size_t size)
{
    static bool failed;
    failed = !failed;
    return failed ? nullptr : std::realloc(block, size);
}

class X11BoxTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { onX = TestOpenWindowOnXServer(40, 30, 320, 240); }

    static void TearDownTestSuite()
    {
        if (onX)
            TestCloseWindowOnXServer();
    }

    // Requires the xcb backend so that the boxes are real X windows rather than stubs.
    void SetUp() override
    {
        if (!onX)
            GTEST_SKIP() << "no Xvfb to start";
        ASSERT_STREQ(TestWindowSystemName(), "xcb");
    }

    // Restores the English edition and the normal allocator, so a failed iteration does not carry
    // over into the next test.
    void TearDown() override
    {
        edition = &editionEnglish;
        WinSetCodePage(editionEnglish.codePage);
        SetReallocFunction(nullptr);
    }
};

TEST_F(X11BoxTest, TheErrorBoxAndTheRetryQuestionSpeakTheEditionOfEachCodePage)
{
    for (const char* code : {"es", "hr", "ru"}) {  // code pages 1252, 1250 and 1251
        const Edition* own = FindEdition(code);
        ASSERT_NE(own, nullptr) << code;
        SCOPED_TRACE(code);
        edition = own;
        WinSetCodePage(own->codePage);
        const std::string title = own->messages.errorTitle;

        // The answer is queued before the box appears, so the box closes without any input.
        TestAnswerNextMessageBox(MsgBoxOk);
        ShowError(own->messages.noGames);
        EXPECT_TRUE(TestLastMessageBoxExposed());
        EXPECT_EQ(TestLastMessageBoxText(), title + ": " + own->messages.noGames);
        EXPECT_STREQ(TestLastMessageBoxButton(MsgBoxOk), own->dialogs.ok);

        SetReallocFunction(FailOnce);
        // Yes to the retry question lets the second allocation, which succeeds, go ahead.
        TestAnswerNextMessageBox(MsgBoxYes);
        std::free(ReallocOrQuit(nullptr, 16));
        EXPECT_TRUE(TestLastMessageBoxExposed());
        EXPECT_EQ(TestLastMessageBoxText(), title + ": " + own->messages.allocationFailed);
        EXPECT_STREQ(TestLastMessageBoxButton(MsgBoxYes), own->dialogs.yes);
        EXPECT_STREQ(TestLastMessageBoxButton(MsgBoxNo), own->dialogs.no);
    }
}

}  // namespace
