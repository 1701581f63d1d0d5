/*
 * Words system error numbers as messages for the user and completes folder names into path
 * prefixes. The Japanese texts pass through QCoreApplication::translate, so an installed
 * translation can replace them.
 */
#include "FileSystem.h"
#include "Platform.h"

#include <QCoreApplication>
#include <QDir>
#include <cerrno>

QString describeSystemError(int errorNumber) {
    switch (errorNumber) {
    case ENOENT:
        return QCoreApplication::translate("FileSystem", "ファイルが見つかりません。");
    case ENOTDIR:
        return QCoreApplication::translate("FileSystem", "パスが見つかりません。");
    case EACCES:
    case EPERM:
        return QCoreApplication::translate("FileSystem", "アクセスが拒否されました。");
    case EISDIR:
        return QCoreApplication::translate("FileSystem",
                                           "パス名が無効です。フォルダーはファイルとして読み込めません。");
    case EIO:
        return QCoreApplication::translate("FileSystem", "デバイス I/O エラーです。");
    case ENAMETOOLONG:
        return QCoreApplication::translate("FileSystem", "ファイル名が長すぎます。");
    // EMFILE is the limit of this process, ENFILE that of the whole system; the user reads the
    // same message for both.
    case EMFILE:
    case ENFILE:
        return QCoreApplication::translate("FileSystem", "開いているファイルが多すぎます。");
    case ENOMEM:
        return QCoreApplication::translate("FileSystem", "メモリが不足しています。");
    case ELOOP:
        return QCoreApplication::translate("FileSystem", "シンボリックリンクの階層が深すぎます。");
    case EROFS:
        return QCoreApplication::translate("FileSystem", "読み取り専用のファイルシステムです。");
    case ENOSPC:
        return QCoreApplication::translate("FileSystem", "ディスクに空きがありません。");
    case ENXIO:
    case ENODEV:
        return QCoreApplication::translate("FileSystem", "デバイスが利用できません。");
    // A number without a case of its own stays in the text, so that it can still be looked up.
    default:
        return QCoreApplication::translate("FileSystem", "ファイルを読み込めません (エラー番号 %1)。")
            .arg(errorNumber);
    }
}

QString describeNotRegularFile() {
    return QCoreApplication::translate("FileSystem",
                                       "パス名が無効です。ファイル以外のものは読み込めません。");
}

// An empty folder stays empty, because a lone separator would turn a relative name into one under
// the root. "routes" becomes "routes/" where the separator is "/"; "routes/" is returned
// unchanged.
QString withTrailingSeparator(const QString& folder) {
    if (folder.isEmpty() || folder.endsWith(QLatin1Char('\\')) || folder.endsWith(QLatin1Char('/')))
        return folder;
    return folder + QDir::separator();
}
