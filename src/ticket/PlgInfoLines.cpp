/*
 * Turns a plug-in's information record into display lines in a fixed order: five abilities, then
 * the barcode details if barcodes are possible, then whether the company name can be switched.
 */
#include "PlgInfoLines.h"

#include <QCoreApplication>

namespace {

QString possible(qint32 field) {
    // Only 1 counts as possible; 0 and any other number give 不可.
    return field == 1 ? QCoreApplication::translate("PlgInfoLines", "---> 可能")
                      : QCoreApplication::translate("PlgInfoLines", "---> 不可");
}

} // namespace

QStringList PlgInfoLines::lines(const PlgInfo& info) {
    QStringList lines{
        QCoreApplication::translate("PlgInfoLines", "日付の印字 ") + possible(info.CanDate),
        QCoreApplication::translate("PlgInfoLines", "時刻の印字 ") + possible(info.CanTime),
        QCoreApplication::translate("PlgInfoLines", "系統番号の印字 ") + possible(info.CanRouteNo),
        QCoreApplication::translate("PlgInfoLines", "停名の印字 ") + possible(info.CanStopName),
        QCoreApplication::translate("PlgInfoLines", "バーコード印字 ") + possible(info.CanBarcode),
    };
    // Without barcodes the four detail lines are left out, so the list has 6 lines instead of 10.
    if (info.CanBarcode == 1) {
        lines << QCoreApplication::translate("PlgInfoLines", "バーコード本数 ---> ") +
                     QString::number(info.BarcodeCount);
        // Scheme 1 is the serial one; every other value falls to the route number with its
        // direction flag.
        lines << QCoreApplication::translate("PlgInfoLines", "バーコード系統方式 ") +
                     (info.BarcodeScheme == 1
                          ? QCoreApplication::translate("PlgInfoLines", "---> 連番式")
                          : QCoreApplication::translate("PlgInfoLines", "---> 系統番号＋往復フラグ"));
        lines << QCoreApplication::translate("PlgInfoLines", "設定可能な系統範囲 ---> 1 ～ ") +
                     QString::number(info.RouteMax);
        lines << QCoreApplication::translate("PlgInfoLines", "停留所認識範囲 ---> ") +
                     QString::number(info.StopFrom) + QCoreApplication::translate("PlgInfoLines", " ～ ") +
                     QString::number(info.StopTo);
    }
    // CorpCount is a count, not a 0 or 1 flag, so possible() would not do: 3 companies would read
    // 不可.
    lines << QCoreApplication::translate("PlgInfoLines", "社名切り替え:") +
                 (info.CorpCount > 0 ? QCoreApplication::translate("PlgInfoLines", "---> 可能")
                                     : QCoreApplication::translate("PlgInfoLines", "---> 不可"));
    return lines;
}
