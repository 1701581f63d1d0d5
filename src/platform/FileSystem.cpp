#include "FileSystem.h"
#include "Platform.h"

#include <QDir>
#include <cerrno>

QString describeSystemError(int errorNumber) {
    switch (errorNumber) {
    case ENOENT:
        return QStringLiteral("ファイルが見つかりません。");
    case ENOTDIR:
        return QStringLiteral("パスが見つかりません。");
    case EACCES:
    case EPERM:
        return QStringLiteral("アクセスが拒否されました。");
    case EISDIR:
        return QStringLiteral("パス名が無効です。フォルダーはファイルとして読み込めません。");
    case EIO:
        return QStringLiteral("デバイス I/O エラーです。");
    case ENAMETOOLONG:
        return QStringLiteral("ファイル名が長すぎます。");
    case EMFILE:
    case ENFILE:
        return QStringLiteral("開いているファイルが多すぎます。");
    case ENOMEM:
        return QStringLiteral("メモリが不足しています。");
    case ELOOP:
        return QStringLiteral("シンボリックリンクの階層が深すぎます。");
    case ENXIO:
    case ENODEV:
        return QStringLiteral("デバイスが利用できません。");
    default:
        return QStringLiteral("ファイルを読み込めません (エラー番号 %1)。").arg(errorNumber);
    }
}

QString describeNotRegularFile() {
    return QStringLiteral("パス名が無効です。ファイル以外のものは読み込めません。");
}

QString withTrailingSeparator(const QString& folder) {
    if (folder.isEmpty() || folder.endsWith(QLatin1Char('\\')) || folder.endsWith(QLatin1Char('/')))
        return folder;
    return folder + QDir::separator();
}
