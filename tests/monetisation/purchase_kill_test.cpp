// A confirmed purchase is granted exactly once however the program is killed on the way: the child
// process buys and is killed with SIGKILL at one step; the next starts, in this process, read the
// same profile and receipt log.
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

#include "store_fixture.h"

namespace {

enum class KillAt { receiptLogged, grantHalfWritten, grantSavedNotCompleted };

class PurchaseKill : public StoreFixture, public ::testing::WithParamInterface<KillAt> {};

[[noreturn]] void Kill() {
    ::raise(SIGKILL);
    ::_exit(99);
}

TEST_P(PurchaseKill, TheNextStartGrantsExactlyOnce) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        Start();
        switch (GetParam()) {
            case KillAt::receiptLogged: store->afterReceiptLogged = [](std::uint64_t) { Kill(); }; break;
            case KillAt::grantHalfWritten: prefs->setAfterTempWritten([]() -> bool { Kill(); }); break;
            case KillAt::grantSavedNotCompleted: store->beforeCompleteLogged = [](std::uint64_t) { Kill(); }; break;
        }
        purchaser->BuyProductID("ProductKeyA");
        if (store->dialog()) store->dialog()->Buy();
        ::_exit(3);  // not killed: the step was never reached
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child was not killed at its step";

    Restart();
    EXPECT_EQ(Modules::totalKey, 5) << "granted at the next start, once";
    EXPECT_TRUE(store->receipts().pending().empty());
    Restart();
    EXPECT_EQ(Modules::totalKey, 5) << "and never again";
}

INSTANTIATE_TEST_SUITE_P(Steps, PurchaseKill,
                         ::testing::Values(KillAt::receiptLogged, KillAt::grantHalfWritten,
                                           KillAt::grantSavedNotCompleted));

}  // namespace
