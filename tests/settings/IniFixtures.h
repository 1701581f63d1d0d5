#pragma once

#include "core/IniRecords.h"
#include "settings/IniFile.h"

#include <QByteArray>
#include <gtest/gtest.h>

// The bytes the settings file's writer makes of the records.
inline QByteArray written(const IniRecords& records) {
    const auto result = IniFile::write(records);
    EXPECT_TRUE(result.ok);
    return result.bytes;
}

// Records with a field of every kind and every block away from its start value.
inline IniRecords everythingSet() {
    IniRecords r;
    r.Folder = {QStringLiteral("C:\\運賃"), QStringLiteral("/放送/データ")};
    r.Panel.AutoTicketNumbers = 0;
    r.Panel.LabelColorOn1 = 0x010203;
    r.Panel.NumberStyle = 11;
    r.Panel.PanelAuto = 0;
    r.Panel.PanelIndividual = -1;
    r.Panel.On2PanelFile = QStringLiteral("夜.bmp");
    r.Degit.DegitBaseForeColor = 0x0A0B0C;
    r.Degit.DataColumn = 149;
    r.Degit.DataColumnCell = 69;
    r.Chimei.ChimeiFontMode = 4;
    r.Sound.PreSound3 = QStringLiteral("ﾁｬｲﾑ.mid");
    r.Sound.StepSoundColumn = 7;
    r.Seiriken.FixedDate = QStringLiteral("2009/03/05");
    r.CtrlData = {1, 2000, 3000, 1, 1, 12345, -15};
    r.Form = {-30, 16200};
    r.CustomColors[5] = 0xFFFFFF;
    for (int i = 1; i <= kDegitCount; ++i)
        r.DegitSettings[static_cast<std::size_t>(i)] = {static_cast<qint16>(i % 4),
                                                        static_cast<qint16>(i % 3), static_cast<qint16>(-i)};
    return r;
}
