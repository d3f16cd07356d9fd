/*
 * Stores a race's picked bets in a comma-separated file and reads them back. Picks are toggled on
 * a recordset that is loaded from the file and reaches the disk only through Save. An optional
 * layout file sets the order of the fields, and a file that can't be read in full must stay as it
 * is.
 */
#include "ext/BetFile.h"

#include "platform/Error.h"
#include "platform/text/Cp932.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace qv::test {
namespace {

const QString kRace = "06195211";
const QString kFile = "QVBET06195211";

TEST(BetFile, KeepsEachPickOnceAndNeedsNoLayoutFile)
{
    const TempFolder folder;
    // Each call opens the file afresh, so a pick survives to the next call only through the disk.
    const auto toggle = [&](const PickedBet& bet) {
        BetFile file = BetFile::OfRace(folder.Path(), kRace);
        file.Recordset().Toggle(bet);
        file.Save();
    };
    toggle({BetType::Win, "03", 4.2F, 3.9F});
    toggle({BetType::Place, "03", 0, 1.5F});
    toggle({BetType::Exacta, "1103", 12345.6F, 98});
    EXPECT_EQ(folder.Read(kFile), "1,03,4.2,3.9\r\n2,03,0,1.5\r\n6,1103,12345.6,98\r\n");

    // Type and horse identify a pick. The odds differ from the stored 4.2 and 3.9, yet this
    // removes the line instead of adding a second one.
    toggle({BetType::Win, "03", 5, 5});
    EXPECT_EQ(folder.Read(kFile), "2,03,0,1.5\r\n6,1103,12345.6,98\r\n");
    EXPECT_TRUE(BetFile::OfRace(folder.Path(), "06195212").Recordset().Rows().empty());
}

TEST(BetFile, TheLayoutFileOrdersTheFields)
{
    const TempFolder folder;
    folder.Write("QVBET.FL", ToCp932("馬枠\r\n基準オッズ\r\n式別\r\nオッズ\r\n"));
    // By this layout the line means horses 37, base odds 8.5, type 3 and odds 9.1.
    folder.Write(kFile, "37,8.5,3,9.1\r\n");

    BetFile file = BetFile::OfRace(folder.Path(), kRace);
    EXPECT_TRUE(file.Recordset().Contains(BetType::Bracket, "37"));
    file.Recordset().Toggle({BetType::Trio, "030512", 70, 60});
    file.Save();
    EXPECT_EQ(folder.Read(kFile), "37,8.5,3,9.1\r\n030512,60,7,70\r\n");

    // A layout that lacks the two odds fields is refused rather than filled with defaults.
    folder.Write("QVBET.FL", ToCp932("馬枠\r\n式別\r\n"));
    EXPECT_EQ(ErrorOf([&] { BetFile::OfRace(folder.Path(), kRace); }), err::kFileFormat);
}

TEST(BetFile, ADamagedFileIsAnErrorAndIsNeverOverwritten)
{
    const TempFolder folder;
    // Among these are a last line cut short, 1e39, which is too large for a float, the unknown
    // type 9, a pair with one horse or the same horse twice, and a repeated pick.
    for (const QByteArray& damaged : QByteArrayList{"1,03,4.2,3.9\r\n1,04,4.2,3", "1,03,4.2\r\n", "1,03,x,1\r\n",
                                                    "1,03,1e39,1\r\n", "9,03,1,1\r\n", "4,03,1,1\r\n", "4,0303,1,1\r\n",
                                                    "1,03,1,1\r\n1,03,2,2\r\n", QByteArray(64, '\0'), "\x89PNG\r\n"}) {
        folder.Write(kFile, damaged);
        BetFile file;
        EXPECT_EQ(ErrorOf([&] { file.OpenData(folder.Path(kFile)); }), err::kFileFormat) << damaged.toStdString();
        // After the failed load the object holds no usable picks, so a Save that worked would
        // replace the user's file.
        EXPECT_NE(ErrorOf([&] { file.Save(); }), 0);
        EXPECT_EQ(folder.Read(kFile), damaged);
    }
}

} // namespace
} // namespace qv::test
