#include "PlgInfoLines.h"

namespace {

QString possible(qint32 field) {
    return field == 1 ? QStringLiteral("---> 可能") : QStringLiteral("---> 不可");
}

} // namespace

QStringList PlgInfoLines::lines(const PlgInfo& info) {
    QStringList lines{
        QStringLiteral("日付の印字 ") + possible(info.CanDate),
        QStringLiteral("時刻の印字 ") + possible(info.CanTime),
        QStringLiteral("系統番号の印字 ") + possible(info.CanRouteNo),
        QStringLiteral("停名の印字 ") + possible(info.CanStopName),
        QStringLiteral("バーコード印字 ") + possible(info.CanBarcode),
    };
    if (info.CanBarcode == 1) {
        lines << QStringLiteral("バーコード本数 ---> ") + QString::number(info.BarcodeCount);
        lines << QStringLiteral("バーコード系統方式 ") + (info.BarcodeScheme == 1
                                                              ? QStringLiteral("---> 連番式")
                                                              : QStringLiteral("---> 系統番号＋往復フラグ"));
        lines << QStringLiteral("設定可能な系統範囲 ---> 1 ～ ") + QString::number(info.RouteMax);
        lines << QStringLiteral("停留所認識範囲 ---> ") + QString::number(info.StopFrom) +
                     QStringLiteral(" ～ ") + QString::number(info.StopTo);
    }
    lines << QStringLiteral("社名切り替え:") +
                 (info.CorpCount > 0 ? QStringLiteral("---> 可能") : QStringLiteral("---> 不可"));
    return lines;
}
