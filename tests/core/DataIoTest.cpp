/*
 * Checks how DataIo reads .hy3 fare files and writes single cells. A test builds the bytes of a
 * route with makeRoute() and fareFileBytes(), sometimes damages them, writes them to a temporary
 * folder and calls LoadFareFile() with a section. It then looks at the fare table and at the
 * message boxes that the fake platform has recorded. A load either replaces the whole table or
 * shows one message and leaves the table alone, which is why many tests load a known route first.
 */
#include "core/DataIo.h"
#include "FakePlatform.h"
#include "Fixtures.h"
#include "TestNames.h"
#include "platform/Cp932.h"

#include <QTemporaryDir>
#include <cerrno>
#include <gtest/gtest.h>

namespace {

const QString kMissing = QStringLiteral("指定した系統のデータがありません...");
const QString kZero = QStringLiteral("指定した系統はデータの数が0(未登録)の可能性があります...");
const QString kSection =
    QStringLiteral("指定した区間はデータの数よりも多いです...\r\n  解決法：正しい区間を入力して下さい.");

// The head of a fare file: the number of stops as a signed 16-bit integer, low byte first. 302 is
// 0x012E and becomes 2E 01; -1 becomes FF FF.
QByteArray countOnly(std::int16_t count) {
    QByteArray b(2, '\0');
    b[0] = static_cast<char>(count & 0xFF);
    b[1] = static_cast<char>((count >> 8) & 0xFF);
    return b;
}

class DataIoTest : public ::testing::Test {
protected:
    FakePlatform fake;
    // Built on fake.platform, so fake has to be declared before it.
    DataIo io{fake.platform};
    QTemporaryDir dir;

    QString path(const QString& name = QStringLiteral("1.hy3")) const { return dir.filePath(name); }

    // Loads a known 5-stop route first, so that failures can be seen to leave it alone.
    void loadBaseline() {
        writeFile(path(QStringLiteral("base.hy3")), fareFileBytes(makeRoute(5, QStringLiteral("基準"))));
        ASSERT_TRUE(io.LoadFareFile(path(QStringLiteral("base.hy3")), 1));
        // Leaves the list empty, so that a test counts only the messages of its own load.
        fake.messages.shown.clear();
    }
};

TEST_F(DataIoTest, LoadsEveryFieldOfEveryRecord) {
    writeFile(path(), fareFileBytes(makeRoute(3)));
    ASSERT_TRUE(io.LoadFareFile(path(), 2));
    EXPECT_TRUE(fake.messages.shown.empty());
    EXPECT_EQ(io.StopCount(), 3);
    EXPECT_EQ(io.fareTable().row(3).StopName, QStringLiteral("停留所3"));
    EXPECT_EQ(io.fareTable().row(3).TicketNo, 3);
    // Two neighbouring fares, 302 and then 0: fares read one column off would show up here.
    EXPECT_EQ(io.fareTable().fare(3, 2), 302);
    EXPECT_EQ(io.fareTable().fare(3, 3), 0);
}

// Every refused file shows its message once, with OK only and no icon, and leaves the table as it was.
struct RefusedFile {
    const char* what;
    QByteArray bytes;
    int section;
    QString message;
};

class RefusedFareFile : public DataIoTest, public ::testing::WithParamInterface<RefusedFile> {};

TEST_P(RefusedFareFile, ShowsItsMessageAndKeepsTheTable) {
    loadBaseline();
    // A copy of the whole table, so that a refused load which changed a single fare would be
    // noticed, not just a changed stop count.
    const FareTable before = io.fareTable();
    writeFile(path(), GetParam().bytes);
    EXPECT_FALSE(io.LoadFareFile(path(), GetParam().section));
    ASSERT_EQ(fake.messages.shown.size(), 1u);
    const MessageRequest& box = fake.messages.shown[0];
    EXPECT_EQ(box.text, GetParam().message);
    EXPECT_EQ(box.title, QStringLiteral("ミモザ盤Ver4"));
    EXPECT_EQ(box.icon, MessageIcon::None);
    EXPECT_EQ(box.buttons, MessageButtons::Ok);
    EXPECT_EQ(io.StopCount(), 5);
    EXPECT_TRUE(io.fareTable() == before);
}

// Shared by the cases below. left() and mid() return new arrays, so cutting a file for one case
// does not touch the others.
const QByteArray kTwoStops = fareFileBytes(makeRoute(2));
const QByteArray kTenStops = fareFileBytes(makeRoute(10));

// The cases also fix the order of the checks. A count of 0 is reported before the section is
// looked at, even with section 300. The section must be below the count, which refuses 10 of 10, 1
// of 1 and anything with a count of -1. A count of 302 passes that check and meets the limit of
// 301. In the last case FF FF replaces the first record's name length, right after the count, so
// the name would run past the end. A file too short for a count is treated as a count of 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedFareFile,
    ::testing::Values(
        RefusedFile{"zero count", countOnly(0), 1, kZero},
        RefusedFile{"zero count before the section check", countOnly(0), 300, kZero},
        RefusedFile{"count 1 refuses every section", fareFileBytes(makeRoute(1)), 1, kSection},
        RefusedFile{"section n refused", kTenStops, 10, kSection},
        RefusedFile{"negative count", countOnly(-1), 1, kSection},
        RefusedFile{
            "count over 301", countOnly(302) + kTenStops.mid(2), 1,
            QStringLiteral("指定した系統のデータの数が多すぎます...\r\n  停留所は301までしか扱えません.")},
        RefusedFile{
            "truncated record", kTenStops.left(kTenStops.size() - 1), 1,
            QStringLiteral(
                "指定した系統のデータが途中で終わっています...\r\n  ファイルが壊れている可能性があります.")},
        RefusedFile{
            "count without records", countOnly(4), 1,
            QStringLiteral(
                "指定した系統のデータが途中で終わっています...\r\n  ファイルが壊れている可能性があります.")},
        // The empty placeholder of an unregistered route holds no count at all.
        RefusedFile{"empty file", QByteArray(), 1, kZero},
        RefusedFile{"one byte", QByteArray("\x05", 1), 1, kZero},
        RefusedFile{
            "name length past the end", countOnly(2) + QByteArray("\xFF\xFF", 2) + kTwoStops.mid(4), 1,
            QStringLiteral(
                "指定した系統のデータが途中で終わっています...\r\n  ファイルが壊れている可能性があります.")}),
    NamedByWhat());

// Every accepted file fills the rows it holds and leaves the rest empty; 301 rows is the whole table.
struct AcceptedFile {
    const char* what;
    int count;
    int section;
};

class AcceptedFareFile : public DataIoTest, public ::testing::WithParamInterface<AcceptedFile> {};

TEST_P(AcceptedFareFile, FillsItsRowsAndNoMore) {
    const int count = GetParam().count;
    writeFile(path(), fareFileBytes(makeRoute(count)));
    ASSERT_TRUE(io.LoadFareFile(path(), GetParam().section));
    EXPECT_TRUE(fake.messages.shown.empty());
    EXPECT_EQ(io.StopCount(), count);
    // The last row the file fills and the row after it are the ones that a loop running one too
    // short or one too far would get wrong.
    EXPECT_EQ(io.fareTable().row(count).StopName, QStringLiteral("停留所%1").arg(count));
    EXPECT_EQ(io.fareTable().row(count).TicketNo, count);
    // A full table has no row 302 to look at.
    if (count < 301) {
        EXPECT_TRUE(io.fareTable().row(count + 1).StopName.isEmpty());
    }
}

// Sections are taken from both ends of the allowed range: 1, and one less than the count, such as
// 300 for 301 stops.
INSTANTIATE_TEST_SUITE_P(Cases, AcceptedFareFile,
                         ::testing::Values(AcceptedFile{"two stops", 2, 1}, AcceptedFile{"ten stops", 10, 9},
                                           AcceptedFile{"three hundred stops", 300, 299},
                                           AcceptedFile{"a full table from its first stop", 301, 1},
                                           AcceptedFile{"a full table from the last section", 301, 300}),
                         NamedByWhat());

TEST_F(DataIoTest, SectionNMinusOneIsAccepted) {
    writeFile(path(), kTenStops);
    EXPECT_TRUE(io.LoadFareFile(path(), 9));
}

TEST_F(DataIoTest, AMissingFileIsReportedAndNeverCreated) {
    loadBaseline();
    EXPECT_FALSE(io.LoadFareFile(path(QStringLiteral("7.hy3")), 1));
    EXPECT_EQ(fake.messages.lastText(), kMissing);
    // Looking for a route must not leave an empty file behind, which the next load would report as
    // a route with no data instead of a missing one.
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("7.hy3"))));
    EXPECT_EQ(io.StopCount(), 5);
}

TEST_F(DataIoTest, AFolderInTheFilesPlaceShowsTheSystemsDescription) {
    loadBaseline();
    // The name exists but cannot be read as a file, so the message has to be the system's, with
    // its word for a folder, and not the one for a missing route.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("1.hy3")));
    EXPECT_FALSE(io.LoadFareFile(path(), 1));
    EXPECT_TRUE(fake.messages.lastText().contains(QStringLiteral("フォルダー")))
        << fake.messages.lastText().toStdString();
    EXPECT_EQ(io.StopCount(), 5);
}

TEST_F(DataIoTest, ALinkLoopShowsTheSystemsDescriptionNotTheMissingFile) {
    loadBaseline();
    // Each link points to the other, so opening either fails with ELOOP. The path leads to no
    // file, yet the fault must not be reported as a missing one.
    ASSERT_TRUE(QFile::link(path(QStringLiteral("2.hy3")), path()));
    ASSERT_TRUE(QFile::link(path(), path(QStringLiteral("2.hy3"))));
    EXPECT_FALSE(io.LoadFareFile(path(), 1));
    EXPECT_EQ(fake.messages.lastText(), describeSystemError(ELOOP));
    EXPECT_EQ(io.StopCount(), 5);
}

TEST_F(DataIoTest, RecordsBeyondTheCountAreIgnored) {
    QByteArray bytes = fareFileBytes(makeRoute(4));
    // Lowers the count from 4 to 3 through its low byte; the fourth record stays in the file
    // unread.
    bytes[0] = 3;
    writeFile(path(), bytes);
    ASSERT_TRUE(io.LoadFareFile(path(), 1));
    EXPECT_EQ(io.StopCount(), 3);
    EXPECT_TRUE(io.fareTable().row(4).StopName.isEmpty());
}

TEST_F(DataIoTest, AnEmptyNameGivesA304ByteRecord) {
    std::vector<FareRow> rows = makeRoute(2);
    rows[0].StopName.clear();
    const QByteArray bytes = fareFileBytes(rows);
    // The 2 bytes of the count, then 304 bytes for each record besides its name: 2 for the name's
    // length, 2 for the ticket number and 150 fares of 2 bytes. Only the second record adds name
    // bytes, counted in CP932.
    EXPECT_EQ(bytes.size(), 2 + 304 + 304 + Cp932::byteLength(rows[1].StopName));
    writeFile(path(), bytes);
    ASSERT_TRUE(io.LoadFareFile(path(), 1));
    EXPECT_TRUE(io.fareTable().row(1).StopName.isEmpty());
    EXPECT_EQ(io.fareTable().row(2).StopName, rows[1].StopName);
}

TEST_F(DataIoTest, AShortRouteAfterALongOneLeavesTheRestEmpty) {
    writeFile(path(QStringLiteral("40.hy3")), fareFileBytes(makeRoute(40)));
    writeFile(path(QStringLiteral("10.hy3")), fareFileBytes(makeRoute(10)));
    ASSERT_TRUE(io.LoadFareFile(path(QStringLiteral("40.hy3")), 1));
    ASSERT_TRUE(io.LoadFareFile(path(QStringLiteral("10.hy3")), 1));
    EXPECT_EQ(io.StopCount(), 10);
    const FareRow empty;
    // Compares whole rows, so a ticket number or fare left over from the 40 stops fails as well as
    // a name.
    for (int r = 11; r <= 40; ++r)
        EXPECT_TRUE(io.fareTable().row(r) == empty) << r;
}

TEST_F(DataIoTest, SetFareCellWritesOnlyInsideTheTable) {
    struct Case {
        int row, column;
        QVariant value;
        FareCellError error;
    };
    // Column 1 is the name, 2 the ticket number, and 3 to 152 are fares 1 to 150. The accepted
    // cases touch the first and last rows and the last column; the refused ones lie just outside.
    // 40000 does not fit a signed 16-bit number, which ends at 32767.
    const Case cases[] = {
        {1, 1, QStringLiteral("駅前"), FareCellError::None},
        {301, 2, 7, FareCellError::None},
        {2, 152, -1, FareCellError::None},
        {0, 1, QStringLiteral("x"), FareCellError::RowOutOfRange},
        {302, 3, 1, FareCellError::RowOutOfRange},
        {1, 0, 1, FareCellError::ColumnOutOfRange},
        {1, 153, 1, FareCellError::ColumnOutOfRange},
        {1, 3, 40000, FareCellError::Overflow},
        {1, 3, QStringLiteral("abc"), FareCellError::NotANumber},
    };
    for (const Case& c : cases) {
        const FareTable before = io.fareTable();
        EXPECT_EQ(io.SetFareCell(c.row, c.column, c.value), c.error) << c.row << "," << c.column;
        if (c.error != FareCellError::None) {
            EXPECT_TRUE(io.fareTable() == before);
        }
    }
    // The accepted values are read back after all the refusals, some of which aimed at the same
    // row 1.
    EXPECT_EQ(io.fareTable().row(1).StopName, QStringLiteral("駅前"));
    EXPECT_EQ(io.fareTable().row(301).TicketNo, 7);
    EXPECT_EQ(io.fareTable().fare(2, 150), -1);
    io.ClearFareTable();
    // The table holds the three written cells before the call, so equality with a new table shows
    // that clearing reaches the last row too.
    EXPECT_TRUE(io.fareTable() == FareTable{});
}

} // namespace
