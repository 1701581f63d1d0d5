/*
 * Turns the English messages of the feed reader into text for the user, by matching their wording.
 * japanese() splits a message into a place and a reason; placeInJapanese() words the place, and
 * reasonInJapanese() looks the reason up in kRules and fills the captured values into the
 * translation. The English sentences thus serve as keys: one that is reworded where it is made no
 * longer matches its rule here and falls back to a general sentence. Translations are looked up at
 * each call, so they follow the translator installed at that moment.
 */
#include "FeedMessages.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <array>

namespace FeedMessages {

namespace {

// One kind of reason and its translation. The rules are tried from the top and the first match
// wins, so a rule with a broad pattern such as (.*) at its start belongs below the narrower ones
// it would also match.
struct Rule {
    // The anchors are added when the pattern is used, outside this text. Alternatives therefore
    // have to stand in a group, as in (name|reading), or the anchors would bind to the outer
    // alternatives only.
    const char* english;  // a whole reason, as a regular expression
    // The numbers let a translation change the order of the values or leave some out: the rule for
    // a missing fare captures both zones but does not show them.
    const char* japanese; // with \1 .. \9 for its groups; translated when shown
};

// The reasons the feed reader gives, most specific first.
const std::array kRules = {
    Rule{R"re(the feed has no fares: every fare is 0)re",
         QT_TRANSLATE_NOOP("FeedMessages", "運賃のデータがありません。運賃はすべて 0 になります")},
    Rule{R"re(the (name|reading|headsign|stop id) "(.*)" has white space around it: trimmed)re",
         QT_TRANSLATE_NOOP("FeedMessages", "\\1「\\2」の前後の空白を取り除きました")},
    Rule{R"re(the reading "(.*)" of "(.*)" is not in kana: the announcement reads the name as written)re",
         QT_TRANSLATE_NOOP("FeedMessages",
                           "「\\2」の読み「\\1」がかなではありません。放送では名前をそのまま読みます")},
    Rule{
        R"re(trip "(.*)" visits pole "(.*)" \((.*)\) twice, as stops (\d+) and (\d+): the trip ends where it starts)re",
        QT_TRANSLATE_NOOP(
            "FeedMessages",
            "便「\\1」はのりば「\\2」（\\3）を \\4 番目と \\5 番目の 2 回通ります。始発と終点が同じです")},
    Rule{
        R"re(trip "(.*)" visits pole "(.*)" \((.*)\) twice, as stops (\d+) and (\d+): the fares to the two visits differ \(from stop (\d+): (\d+) and (\d+) yen\))re",
        QT_TRANSLATE_NOOP(
            "FeedMessages",
            "便「\\1」はのりば「\\2」（\\3）を \\4 番目と \\5 番目の 2 回通ります。2 回の運賃は違います"
            "（\\6 番目から \\7 円と \\8 円）")},
    Rule{
        R"re(trip "(.*)" visits pole "(.*)" \((.*)\) twice, as stops (\d+) and (\d+): the fares to both visits are the same from every stop before them)re",
        QT_TRANSLATE_NOOP(
            "FeedMessages",
            "便「\\1」はのりば「\\2」（\\3）を \\4 番目と \\5 番目の 2 回通ります。前のどの停留所からも 2 "
            "回の運賃は同じです")},
    Rule{
        R"re(trip "(.*)" visits pole "(.*)" \((.*)\) twice, as stops (\d+) and (\d+): the fares to it are listed as faults)re",
        QT_TRANSLATE_NOOP("FeedMessages", "便「\\1」はのりば「\\2」（\\3）を \\4 番目と \\5 番目の 2 "
                                          "回通ります。その運賃は問題として挙げています")},
    Rule{R"re(route "(.*)" has no fare rules: every fare is 0)re",
         QT_TRANSLATE_NOOP("FeedMessages", "路線「\\1」の運賃の規則がありません。運賃はすべて 0 になります")},
    Rule{R"re((\d+) more pairs of stops of route "(.*)" have no fare)re",
         QT_TRANSLATE_NOOP("FeedMessages", "路線「\\2」では、ほかに \\1 組の停留所の間の運賃がありません")},
    Rule{R"re((\d+) more pairs of stops of route "(.*)" have more than one fare)re",
         QT_TRANSLATE_NOOP("FeedMessages", "路線「\\2」では、ほかに \\1 組の停留所の間の運賃が複数あります")},
    Rule{R"re(the headsign "(.*)" has no reading: the announcement reads it as written)re",
         QT_TRANSLATE_NOOP("FeedMessages", "行先「\\1」に読みがありません。放送ではそのまま読みます")},
    Rule{R"re(the row has (\d+) fields, the header \(line (\d+)\) has (\d+))re",
         QT_TRANSLATE_NOOP("FeedMessages", "この行の項目は \\1 個ですが、見出し行（\\2 行目）は \\3 個です")},
    Rule{
        R"re(no fare for route "(.*)" from stop (\d+) (.*) \(zone (.*)\) to stop (\d+) (.*) \(zone (.*)\))re",
        QT_TRANSLATE_NOOP("FeedMessages",
                          "路線「\\1」の \\2 番目「\\3」から \\5 番目「\\6」までの運賃がありません")},
    Rule{
        R"re(route "(.*)" from stop (\d+) (.*) \(zone .*\) to stop (\d+) (.*) \(zone .*\) costs (.*): the feed does not tell which rule belongs to this ride)re",
        QT_TRANSLATE_NOOP("FeedMessages",
                          "路線「\\1」の \\2 番目「\\3」から \\4 番目「\\5」までの運賃が複数あり（\\6 "
                          "円）、どれか分かりません")},
    Rule{R"re(price "(.*)" of fare "(.*)" is not a whole amount from 0 to 32767)re",
         QT_TRANSLATE_NOOP("FeedMessages", "運賃「\\2」の金額「\\1」が 0〜32767 の整数ではありません")},
    Rule{R"re(fare "(.*)" is not in fare_attributes\.txt)re",
         QT_TRANSLATE_NOOP("FeedMessages", "運賃「\\1」が fare_attributes.txt にありません")},
    Rule{R"re((.*) "(.*)" has a character that code page 932 cannot hold \((.*)\))re",
         QT_TRANSLATE_NOOP("FeedMessages",
                           "\\1「\\2」に Shift_JIS（コードページ 932）で表せない文字（\\3）があります")},
    Rule{R"re((.*) "(.*)" has a control character \((.*)\))re",
         QT_TRANSLATE_NOOP("FeedMessages", "\\1「\\2」に制御文字（\\3）があります")},
    Rule{R"re(stop "(.*)" is not in stops\.txt)re",
         QT_TRANSLATE_NOOP("FeedMessages", "停留所「\\1」が stops.txt にありません")},
    Rule{R"re(stop_sequence "(.*)" is not a whole number.*)re",
         QT_TRANSLATE_NOOP("FeedMessages", "stop_sequence「\\1」が整数ではありません")},
    Rule{R"re(stop_sequence (.*) is given twice for trip "(.*)".*)re",
         QT_TRANSLATE_NOOP("FeedMessages", "便「\\2」の stop_sequence \\1 が 2 回あります")},
    Rule{R"re("(.*)" is not a time H:MM:SS)re",
         QT_TRANSLATE_NOOP("FeedMessages", "「\\1」は時刻（H:MM:SS）ではありません")},
    Rule{R"re(the trip's first stop has no time)re",
         QT_TRANSLATE_NOOP("FeedMessages", "便の最初の停留所に時刻がありません")},
    Rule{R"re(the trip's last stop has no time)re",
         QT_TRANSLATE_NOOP("FeedMessages", "便の最後の停留所に時刻がありません")},
    Rule{R"re(the time goes back from the stop before)re",
         QT_TRANSLATE_NOOP("FeedMessages", "時刻が前の停留所より前に戻っています")},
    Rule{
        R"re(trip "(.*)" has (\d+) stops: the panel has fare cells for tickets 1 to (\d+), so tickets (\d+) to (\d+) .*)re",
        QT_TRANSLATE_NOOP(
            "FeedMessages",
            "便「\\1」には \\2 の停留所があります。表示器の運賃欄は整理券 1〜\\3 番のため、\\4〜\\5 "
            "番は表示されません"
            "（運賃データには入ります）")},
    Rule{R"re(trip "(.*)" has (\d+) stops: a fare file holds .*; stops (\d+) to (\d+) are left out)re",
         QT_TRANSLATE_NOOP("FeedMessages", "便「\\1」には \\2 の停留所があります。運賃データに入らない "
                                           "\\3〜\\4 番目の停留所は取り込みません")},
    Rule{R"re(trip "(.*)" has (\d+) stops: a route needs at least two)re",
         QT_TRANSLATE_NOOP("FeedMessages", "便「\\1」の停留所は \\2 つです。系統には 2 つ以上必要です")},
    Rule{R"re(there is no trip "(.*)")re", QT_TRANSLATE_NOOP("FeedMessages", "便「\\1」がありません")},
    Rule{R"re(not found in the zip)re", QT_TRANSLATE_NOOP("FeedMessages", "zip ファイルの中にありません")},
    Rule{R"re(not found in the feed folder)re",
         QT_TRANSLATE_NOOP("FeedMessages", "フォルダーの中にありません")},
    Rule{R"re(not a readable zip file \((.*)\))re",
         QT_TRANSLATE_NOOP("FeedMessages", "読める zip ファイルではありません")},
    Rule{R"re(there is no such folder or zip file)re",
         QT_TRANSLATE_NOOP("FeedMessages", "そのフォルダーまたは zip ファイルはありません")},
    Rule{R"re(the header has no column (.*))re",
         QT_TRANSLATE_NOOP("FeedMessages", "見出し行に列 \\1 がありません")},
    Rule{R"re(a field is longer than (\d+) bytes)re",
         QT_TRANSLATE_NOOP("FeedMessages", "\\1 バイトより長い項目があります")},
    Rule{R"re(a quoted field is not closed)re",
         QT_TRANSLATE_NOOP("FeedMessages", "引用符で始まる項目が閉じていません")},
    Rule{R"re(error parsing data while strict checking enabled)re",
         QT_TRANSLATE_NOOP("FeedMessages",
                           "CSV の書き方が正しくありません（引用符の後に余分な文字があります）")},
    Rule{R"re(the file could not be read)re", QT_TRANSLATE_NOOP("FeedMessages", "ファイルを読めません")},
    Rule{R"re(the file is empty: no header line)re",
         QT_TRANSLATE_NOOP("FeedMessages", "ファイルが空です（見出し行がありません）")},
    Rule{R"re((\d+) bytes: a feed file may have at most (\d+) bytes)re",
         QT_TRANSLATE_NOOP("FeedMessages",
                           "ファイルが大きすぎます（\\1 バイト。読めるのは \\2 バイトまでです）")},
    Rule{R"re(a feed file may have at most (\d+) bytes)re",
         QT_TRANSLATE_NOOP("FeedMessages", "ファイルが大きすぎます（読めるのは \\1 バイトまでです）")},
    Rule{R"re(.*refused as a zip bomb)re",
         QT_TRANSLATE_NOOP("FeedMessages", "展開すると大きくなりすぎるため読みません")},
    Rule{R"re(ends after .* bytes the zip states)re",
         QT_TRANSLATE_NOOP("FeedMessages", "zip ファイルが途中で切れています")},
    Rule{R"re(the zip holds more than one feed \(in (.*)\): unpack the one to import)re",
         QT_TRANSLATE_NOOP(
             "FeedMessages",
             "zip ファイルに複数のデータ（\\1）があります。取り込むものを展開してから選んでください")},
    Rule{R"re(the zip holds "(.*)" more than once: the first one is read)re",
         QT_TRANSLATE_NOOP("FeedMessages", "zip ファイルに「\\1」が複数あります。最初のものを読みます")},
    Rule{R"re(the zip has a member whose name holds a NUL byte \("(.*)"\): it is not read)re",
         QT_TRANSLATE_NOOP("FeedMessages",
                           "zip ファイルに名前に NUL 文字のあるファイル（「\\1」）があるため読みません")},
    Rule{R"re(not a regular file)re", QT_TRANSLATE_NOOP("FeedMessages", "通常のファイルではありません")},
    Rule{R"re(the journal cannot be written)re",
         QT_TRANSLATE_NOOP("FeedMessages", "置き換えの記録を書けません")},
    Rule{R"re(the new file cannot be put in place)re",
         QT_TRANSLATE_NOOP("FeedMessages", "新しいファイルを置けません")},
    Rule{R"re(the old file cannot be removed)re",
         QT_TRANSLATE_NOOP("FeedMessages", "前のファイルを削除できません")},
    Rule{R"re(the link leads nowhere that can be written)re",
         QT_TRANSLATE_NOOP("FeedMessages", "リンク先に書き込めません")},
    Rule{R"re(the link leads to a file of another kind)re",
         QT_TRANSLATE_NOOP("FeedMessages", "リンク先が別の種類のファイルです")},
    Rule{R"re(the link leads to something other than a regular file)re",
         QT_TRANSLATE_NOOP("FeedMessages", "リンク先が通常のファイルではありません")},
    Rule{R"re(the folder cannot be made)re", QT_TRANSLATE_NOOP("FeedMessages", "フォルダーを作れません")},
    Rule{R"re(the old times file cannot be removed)re",
         QT_TRANSLATE_NOOP("FeedMessages", "前の時刻ファイルを削除できません")},
    Rule{R"re(stopped)re", QT_TRANSLATE_NOOP("FeedMessages", "中止しました")},
};

// "stops.txt line 3", "fare_rules.txt lines 3, 31", "stop_times.txt", "line 1", or a path of a file
// written: the place a reason is about.
const QRegularExpression kPlace(
    QStringLiteral(
        R"re(^((?:[^\s:,]+\.txt(?:, [^\s:,]+\.txt)*)?(?: ?lines? [\d, ]+(?: and \d+ more)?)?|[^:]*[/\\][^:]*): (.*)$)re"),
    QRegularExpression::DotMatchesEverythingOption);

QString placeInJapanese(const QString& place) {
    static const QRegularExpression lines(
        QStringLiteral(R"re(^(.*?) ?(lines?) ([\d, ]+?)(?: and (\d+) more)?$)re"));
    const QRegularExpressionMatch match = lines.match(place);
    // A place without line numbers, such as "stops.txt" or the path of a written file, needs no
    // translation.
    if (!match.hasMatch())
        return place;
    const QString file = match.captured(1);
    // One line or several: the same in Japanese, not in every language.
    const bool several = match.captured(2) == QLatin1String("lines");
    const QString lineNumbers = match.captured(3);
    // The rest of a long list of lines, counted.
    const QString more =
        match.hasCaptured(4)
            ? QCoreApplication::translate("FeedMessages", "ほか %1 か所").arg(match.captured(4))
            : QString();
    if (file.isEmpty())
        return (several ? QCoreApplication::translate("FeedMessages", "%1 行目", "several lines")
                        : QCoreApplication::translate("FeedMessages", "%1 行目"))
                   .arg(lineNumbers) +
               more;
    // File and numbers are filled in with one call, so a percent sign in the file's name is not
    // taken for a place to fill. The count of further lines is added afterwards for the same
    // reason.
    return (several ? QCoreApplication::translate("FeedMessages", "%1 の %2 行目", "several lines")
                    : QCoreApplication::translate("FeedMessages", "%1 の %2 行目"))
               .arg(file, lineNumbers) +
           more;
}

// Translates a captured value when it is one of the reader's own words for a kind of text. The
// whole value has to be equal, so a stop's name that merely contains "name" comes back unchanged,
// as do numbers and ids.
QString whatInJapanese(QString text) {
    // A word alone, or after "the", which some languages keep.
    struct Text {
        // QT_TRANSLATE_NOOP3 expands to a braced pair of text and note, which fills this struct,
        // so the two members must stay in this order.
        const char* source;
        const char* disambiguation;
    };
    struct Word {
        const char* english;
        const char* japanese;
        // A language with articles or cases may need another form here, so this has an entry of
        // its own, told apart by its note.
        Text afterThe;
    };
    static const std::array<Word, 4> words = {{
        {"name", QT_TRANSLATE_NOOP("FeedMessages", "名前"),
         QT_TRANSLATE_NOOP3("FeedMessages", "名前", "after the")},
        {"reading", QT_TRANSLATE_NOOP("FeedMessages", "読み"),
         QT_TRANSLATE_NOOP3("FeedMessages", "読み", "after the")},
        {"headsign", QT_TRANSLATE_NOOP("FeedMessages", "行先"),
         QT_TRANSLATE_NOOP3("FeedMessages", "行先", "after the")},
        {"stop id", QT_TRANSLATE_NOOP("FeedMessages", "停留所 ID"),
         QT_TRANSLATE_NOOP3("FeedMessages", "停留所 ID", "after the")},
    }};
    for (const Word& word : words) {
        if (text == QLatin1String(word.english))
            return QCoreApplication::translate("FeedMessages", word.japanese);
        // A pattern that begins with (.*) captures the article too, as in "the headsign", while
        // (name|reading|headsign|stop id) captures the bare word.
        if (text == QLatin1String("the ") + QLatin1String(word.english))
            return QCoreApplication::translate("FeedMessages", word.afterThe.source,
                                               word.afterThe.disambiguation);
    }
    return text;
}

// Gives the translation of a reason without its place, or an empty string when no rule knows it.
// The caller takes empty to mean unknown, so a translation must not be empty itself.
QString reasonInJapanese(const QString& reason) {
    // The times' warnings end with what follows from them.
    static const QRegularExpression timesNotWritten(
        QStringLiteral(R"re(^(.*): the trip's times are not written$)re"));
    const QRegularExpressionMatch times = timesNotWritten.match(reason);
    // The first part goes back through japanese() rather than the table alone, so that it may
    // carry a place of its own and still gets the general sentence when no rule knows it. The
    // captured text is shorter than the reason, which ends the recursion.
    if (times.hasMatch())
        return japanese(times.captured(1)) +
               QCoreApplication::translate("FeedMessages", "。時刻は書き出しません");
    for (const Rule& rule : kRules) {
        // Anchored at both ends, so that a rule has to account for the whole reason: "stopped"
        // must not match inside a longer sentence. The pattern is built anew for each rule tried,
        // which makes a reason near the end of the table the dearest to find.
        const QRegularExpression pattern(QStringLiteral("^") + QString::fromUtf8(rule.english) +
                                         QStringLiteral("$"));
        const QRegularExpressionMatch match = pattern.match(reason);
        if (!match.hasMatch())
            continue;
        // The lookup comes before the values go in, because the translation is stored under the
        // text with its \1 and \2 still in place.
        QString out = QCoreApplication::translate("FeedMessages", rule.japanese);
        // For price "1.5" of fare "adult", group 1 is the price and group 2 the fare, and the
        // translation names the fare first. Counting down matters once a rule has ten groups or
        // more: replacing \1 first would also eat the start of \10. A number the translation does
        // not use replaces nothing.
        for (int i = match.lastCapturedIndex(); i >= 1; --i)
            out.replace(QStringLiteral("\\") + QString::number(i), whatInJapanese(match.captured(i)));
        return out;
    }
    return {};
}

} // namespace

QString japanese(const QString& message) {
    const QRegularExpressionMatch place = kPlace.match(message);
    // All parts of the place pattern are optional, so a message that starts with a colon and a
    // space matches with an empty place. It is then treated as a reason without one.
    if (place.hasMatch() && !place.captured(1).isEmpty()) {
        // What follows the place may start with a place again, so it takes the same path. Each
        // round works on a shorter text and so comes to an end.
        const QString inner = japanese(place.captured(2));
        return placeInJapanese(place.captured(1)) + QCoreApplication::translate("FeedMessages", "：") + inner;
    }
    const QString reason = reasonInJapanese(message);
    // With an unknown reason the user still learns where the trouble is: the general sentence
    // replaces the reason only, and the place found by the outer call stays in front of it.
    return reason.isEmpty() ? QCoreApplication::translate("FeedMessages", "データに問題があります") : reason;
}

} // namespace FeedMessages
