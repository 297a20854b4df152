// The receipt log reads back what was appended and survives a torn last line.
#include "../platform_services/temp_folder.h"
#include "platform/services/atomic_file.h"
#include "platform/services/receipt_log.h"

#include <gtest/gtest.h>

namespace {

TEST(ReceiptLog, ATornLastLineIsIgnoredAndCannotSwallowTheNextPurchase) {
    TempFolder dir;
    const std::string path = dir.file("receipts.log");
    {
        engine::ReceiptLog log(path);
        ASSERT_EQ(log.logPurchase("ProductKeyA", 1000), 1000u);
        ASSERT_TRUE(log.logComplete(1000));
    }
    // The text has no newline at its end, which is what marks the line as torn; its number 1001 is
    // therefore not taken.
    ASSERT_TRUE(engine::appendToFileDurably(path, "purchase 1001 Prod"));  // killed mid-line
    engine::ReceiptLog log(path);
    EXPECT_TRUE(log.pending().empty());
    // The time passed in, 5, is behind the last whole receipt, so the number becomes 1000 + 1 =
    // 1001.
    EXPECT_EQ(log.logPurchase("ProductCoinA", 5), 1001u) << "numbers only grow";
    // A fresh read of the file proves that the new purchase was not glued onto the torn text.
    engine::ReceiptLog again(path);
    ASSERT_EQ(again.pending().size(), 1u);
    EXPECT_EQ(again.pending()[0].productId, "ProductCoinA");
    EXPECT_EQ(again.receipts().size(), 2u);
}

TEST(ReceiptLog, RefusesProductIdsThatWouldBreakItsLines) {
    TempFolder dir;
    engine::ReceiptLog log(dir.file("receipts.log"));
    // Fields are separated by spaces and records by newlines, so an id may hold neither and may
    // not be empty; 0 is the answer for a refusal.
    EXPECT_EQ(log.logPurchase("two words", 10), 0u);
    EXPECT_EQ(log.logPurchase("line\nbreak", 10), 0u);
    EXPECT_EQ(log.logPurchase("", 10), 0u);
    EXPECT_TRUE(log.receipts().empty());
}

}  // namespace
