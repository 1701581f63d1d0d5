#pragma once

#include "PersistedProperty.h"
#include "core/PanelFacts.h"

#include <QImage>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <QWidget>
#include <array>
#include <memory>
#include <optional>
#include <variant>

class Companion;
class DegitCache;

// A row of seven-segment LED figures: the last Keta characters of Value, right-aligned and lit
// over an unlit "8" in every position. The host (the panel, the options dialog) sets the value,
// the colours and the per-digit options; what lights is degitText(), the faces and the unlit "8"s
// come from the DegitCache the host shares among its digits. The drawing is kept in a persistent
// image that the widget paints from, and the lit text is the widget's accessible name.
//
// Legacy names: hwnd is the widget itself, the owner of the settings dialog; DblClick is a signal;
// ReadProperties / WriteProperties of the window layout are readProperties / writeProperties on a
// property map; PropertyChanged is a signal with the key. The operating-system version asked at
// creation is never the Windows 95 family here: DegitCharExtra is 0 and DegitBold true.
class Q_Degit : public QWidget {
    Q_OBJECT
    Q_PROPERTY(quint32 BaseForeColor READ BaseForeColor WRITE setBaseForeColor)
    Q_PROPERTY(quint32 DegitForeColor READ DegitForeColor WRITE setDegitForeColor)
    Q_PROPERTY(qint16 FillZero READ FillZero WRITE setFillZero)
    Q_PROPERTY(qint16 ZeroMode READ ZeroMode WRITE setZeroMode)
    Q_PROPERTY(qint16 Shift READ Shift WRITE setShift)
    Q_PROPERTY(qint16 Keta READ Keta WRITE setKeta)
    Q_PROPERTY(qint16 DegitSize READ DegitSize WRITE setDegitSize)
    Q_PROPERTY(qint16 DegitStyle READ DegitStyle WRITE setDegitStyle)
    Q_PROPERTY(QVariant Value READ Value WRITE setValue)
    Q_PROPERTY(bool UserSet READ UserSet WRITE setUserSet)
    Q_PROPERTY(quint32 BackColor READ BackColor WRITE setBackColor)
    Q_PROPERTY(qint32 DegitCharExtra READ DegitCharExtra CONSTANT)
    Q_PROPERTY(bool DegitBold READ DegitBold CONSTANT)

public:
    using Persisted = PersistedProperty<Q_Degit, quint32, qint16, bool, QVariant>;
    // The persisted properties in the order they are stored; save, restore and the keys walk it.
    static const std::array<Persisted, 11> kPersisted;
    // The persisted properties' keys, in the order they are stored.
    static const std::array<const char*, 11> kPersistedKeys;

    // Without a cache the digit keeps one of its own.
    explicit Q_Degit(QWidget* parent = nullptr, DegitCache* cache = nullptr);
    ~Q_Degit() override;

    // The companion library that shows the settings dialog; none means ShowSetDlg cancels.
    void setCompanion(Companion* companion) { companion_ = companion; }

    quint32 BaseForeColor() const { return BaseForeColor_; }
    quint32 DegitForeColor() const { return DegitForeColor_; }
    qint16 FillZero() const { return FillZero_; }
    qint16 ZeroMode() const { return ZeroMode_; }
    qint16 Shift() const { return Shift_; }
    qint16 Keta() const { return Keta_; }
    qint16 DegitSize() const { return DegitSize_; }
    qint16 DegitStyle() const { return DegitStyle_; }
    QVariant Value() const { return Value_; }
    bool UserSet() const { return UserSet_; }
    quint32 BackColor() const { return BackColor_; }
    qint32 DegitCharExtra() const { return DegitCharExtra_; }
    bool DegitBold() const { return DegitBold_; }

    void setBaseForeColor(quint32 color);
    void setDegitForeColor(quint32 color);
    void setFillZero(qint16 figures);
    void setZeroMode(qint16 mode);
    void setShift(qint16 positions);
    void setKeta(qint16 figures);
    void setDegitSize(qint16 sizeClass);
    void setDegitStyle(qint16 style);
    void setValue(const QVariant& value);
    void setUserSet(bool userSet);
    void setBackColor(quint32 color);

    // true: every position lights "8" (lamp test); false: every position is blank.
    void ResetDegit(bool nMode);
    // The settings dialog for this digit; returns its result, 1 = accepted.
    qint32 ShowSetDlg();

    // Every persisted property under its key.
    QVariantMap writeProperties() const;
    // Stores each key's value as it is, the default for a missing key; clears the surface to
    // BackColor and does not redraw.
    void readProperties(const QVariantMap& properties);

    // The persistent image the widget paints from.
    const QImage& surface() const {
        fitSurface();
        ensureDrawn();
        return surface_;
    }

signals:
    void DblClick();
    void PropertyChanged(const QString& key);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    // What the surface last showed; a redraw that would show the same paints nothing.
    struct Drawn {
        QString text;
        quint32 base, lit, back;
        int style, sizeClass, keta, extra;
        bool bold;
        QSize size;
        bool operator==(const Drawn&) const = default;
    };

    DegitCache& cache() const;
    void changed(const char* key);
    void resizeToSizeClass();
    void fitSurface() const;
    void clearSurface();
    void redraw();
    // The drawing last asked for, onto the surface, if it is not there yet.
    void ensureDrawn() const;
    void paintText(const Drawn& look) const;

    quint32 BaseForeColor_ = DefaultColour::DigitBaseFore;
    quint32 DegitForeColor_ = DefaultColour::DigitFore;
    qint16 FillZero_ = 0;
    qint16 ZeroMode_ = 0;
    qint16 Shift_ = 0;
    qint16 Keta_ = 4;
    qint16 DegitSize_ = 0;
    qint16 DegitStyle_ = 0;
    QVariant Value_ = QVariant::fromValue<qint16>(0);
    bool UserSet_ = true;
    quint32 BackColor_ = DefaultColour::DigitBack;
    const qint32 DegitCharExtra_ = 0;
    const bool DegitBold_ = true;

    // Kept while the surface is drawn on demand.
    mutable DegitCache* cache_;
    mutable std::unique_ptr<DegitCache> ownCache_;
    Companion* companion_ = nullptr;
    mutable QImage surface_;
    mutable std::optional<Drawn> drawn_;
    mutable std::optional<Drawn> pending_; // asked for, not drawn yet
};

inline const std::array<Q_Degit::Persisted, 11> Q_Degit::kPersisted{{
    {"BaseForeColor", &Q_Degit::BaseForeColor_, DefaultColour::DigitBaseFore},
    {"DegitForeColor", &Q_Degit::DegitForeColor_, DefaultColour::DigitFore},
    {"FillZero", &Q_Degit::FillZero_, qint16{0}},
    {"ZeroMode", &Q_Degit::ZeroMode_, qint16{0}},
    {"Shift", &Q_Degit::Shift_, qint16{0}},
    {"Keta", &Q_Degit::Keta_, qint16{4}},
    {"DegitSize", &Q_Degit::DegitSize_, qint16{0}},
    {"DegitStyle", &Q_Degit::DegitStyle_, qint16{0}},
    {"Value", &Q_Degit::Value_, qint16{0}},
    {"UserSet", &Q_Degit::UserSet_, true},
    {"BackColor", &Q_Degit::BackColor_, DefaultColour::DigitBack},
}};

inline const std::array<const char*, 11> Q_Degit::kPersistedKeys = [] {
    std::array<const char*, 11> keys{};
    for (std::size_t i = 0; i < keys.size(); ++i)
        keys[i] = kPersisted[i].key;
    return keys;
}();
