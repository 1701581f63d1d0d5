#include "SettingsTransfer.h"

#include "Backlight.h"
#include "ColourButton.h"
#include "Form1.h"
#include "QDegit.h"
#include "WindowPlace.h"
#include "frmCtl.h"
#include "frmOption.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <cmath>

namespace {

constexpr int kInvalidPropertyValue = 380;
constexpr int kTwipsPerPixel = 15;

// A greyed check (2) exists on the dialog's check boxes as their third state; on a push-button
// style box it is kept beside the button. Both count as ticked for the reactions and are saved
// back as 2 until the user changes the box.
constexpr const char* kGreyed = "greyedCheck";

qint16 check(const QAbstractButton* box) {
    if (const auto* checkBox = qobject_cast<const QCheckBox*>(box);
        checkBox && checkBox->checkState() == Qt::PartiallyChecked)
        return 2;
    if (box->property(kGreyed).toBool())
        return 2;
    return box->isChecked() ? 1 : 0;
}

qint16 flag(const QAbstractButton* button) {
    return button->isChecked() ? kFlagSelected : 0;
}

qint16 index(const QComboBox* list) {
    return static_cast<qint16>(list->currentIndex());
}

void setCheck(QAbstractButton* box, qint16 value) {
    if (auto* checkBox = qobject_cast<QCheckBox*>(box)) {
        checkBox->setCheckState(value == 2 ? Qt::PartiallyChecked : value ? Qt::Checked : Qt::Unchecked);
        if (value == 2)
            QObject::connect(checkBox, &QCheckBox::stateChanged, checkBox, [checkBox](int state) {
                if (state != Qt::PartiallyChecked)
                    checkBox->setTristate(false); // the user's clicks tick and clear again
            });
        return;
    }
    box->setChecked(value != 0);
    box->setProperty(kGreyed, value == 2);
    if (value == 2)
        QObject::connect(box, &QAbstractButton::toggled, box, [box] { box->setProperty(kGreyed, false); });
}

// Selecting a button clears the others of its group; a flag of 0 clears that button alone, even
// where the group is left with none selected (an exclusive group would refuse that on its own).
void setFlag(QAbstractButton* button, qint16 value) {
    if (value != 0) {
        button->setChecked(true);
        return;
    }
    if (!button->isChecked())
        return;
    QButtonGroup* group = button->group();
    const bool exclusiveGroup = group && group->exclusive();
    const bool autoExclusive = button->autoExclusive();
    if (exclusiveGroup)
        group->setExclusive(false);
    button->setAutoExclusive(false);
    button->setChecked(false);
    button->setAutoExclusive(autoExclusive);
    if (exclusiveGroup)
        group->setExclusive(true);
}

void setIndex(QComboBox* list, qint16 value) {
    list->setCurrentIndex(value);
}

bool checkFits(qint16 value) {
    return value >= 0 && value <= 2;
}

bool indexFits(const QComboBox* list, qint16 value) {
    return value >= -1 && value < list->count();
}

bool valueFits(const QScrollBar* bar, qint32 value) {
    return value >= bar->minimum() && value <= bar->maximum();
}

int selectedBacklight(const frmCtl& controlPanel) {
    if (controlPanel.Option4[0]->isChecked())
        return 0;
    return controlPanel.Option4[1]->isChecked() ? 1 : 2;
}

} // namespace

qint32 pixelsToTwips(int pixels) {
    return pixels * kTwipsPerPixel;
}

int twipsToPixels(qint32 twips) {
    return static_cast<int>(std::lround(static_cast<double>(twips) / kTwipsPerPixel));
}

void GetOptionInfo(const frmOption& o, IniRecords& r) {
    r.Folder.FareFolder = o.Text2Box[0]->text();
    r.Folder.BroadcastFolder = o.Text2Box[1]->text();

    PanelInfo& p = r.Panel;
    p.AutoTicketNumbers = check(o.Check1);
    p.LabelColorOff = o.Command5[0]->backColour();
    p.LabelColorOn1 = o.Command5[1]->backColour();
    p.LabelColorOn2 = o.Command5[2]->backColour();
    p.NumberStyle = index(o.Combo2);
    p.ZeroPadNumbers = check(o.Check2);
    p.PanelAuto = flag(o.Option3[0]);
    p.PanelIndividual = flag(o.Option3[1]);
    p.OffPanelBuiltIn = flag(o.Option3[7]);
    p.OffPanelUser = flag(o.Option3[6]);
    p.On1PanelBuiltIn = flag(o.Option3[3]);
    p.On1PanelUser = flag(o.Option3[2]);
    p.On2PanelBuiltIn = flag(o.Option3[4]);
    p.On2PanelUser = flag(o.Option3[5]);
    p.OffPanelFile = o.txtSelectPanel[0]->text();
    p.On1PanelFile = o.txtSelectPanel[1]->text();
    p.On2PanelFile = o.txtSelectPanel[2]->text();

    DegitInfo& d = r.Degit;
    d.DegitBackColor = o.Command8[0]->backColour();
    d.DegitBaseForeColor = o.Command8[1]->backColour();
    d.DegitForeColor = o.Command8[2]->backColour();
    d.ShowStopOrder = check(o.Check3Box[0]);
    d.StopOrderCell = index(o.Combo4List[0]);
    d.StopOrderFromZero = check(o.Check3Box[4]);
    d.ShowTicketNumber = check(o.Check3Box[1]);
    d.TicketNumberCell = index(o.Combo4List[1]);
    d.ShowRouteNumber = check(o.Check3Box[2]);
    d.RouteNumberCell = index(o.Combo4List[2]);
    d.ShowDataColumn = check(o.Check3Box[3]);
    d.DataColumn = index(o.Combo4List[4]);
    d.DataColumnCell = index(o.Combo4List[3]);

    ChimeiInfo& c = r.Chimei;
    c.ChimeiBackColor = o.Command9[0]->backColour();
    c.ChimeiForeColor = o.Command9[1]->backColour();
    c.ChimeiFontMode = index(o.Combo3);
    c.ChimeiFontBold = check(o.Check4);

    SoundInfo& s = r.Sound;
    s.RouteSetSound = o.txtSelectSoundBox[0]->text();
    s.ResetSound = o.txtSelectSoundBox[1]->text();
    s.StepSoundAlways = flag(o.Option2Button[0]);
    s.StepSoundByColumn = flag(o.Option2Button[1]);
    s.StepSoundSync = flag(o.Option6Button[0]);
    s.StepSoundAsync = flag(o.Option6Button[1]);
    s.StepSoundFile = o.txtSelectSoundBox[7]->text();
    s.StepSoundColumn = index(o.Combo1List);
    s.StepSound1 = o.txtSelectSoundBox[8]->text();
    s.StepSound2 = o.txtSelectSoundBox[9]->text();
    s.StepSound3 = o.txtSelectSoundBox[10]->text();
    s.PreSoundAlways = flag(o.Option2Button[2]);
    s.PreSoundByFlag = flag(o.Option2Button[3]);
    s.PreSoundSync = flag(o.Option7Button[0]);
    s.PreSoundAsync = flag(o.Option7Button[1]);
    s.PreSoundFile = o.txtSelectSoundBox[3]->text();
    s.PreSound1 = o.txtSelectSoundBox[4]->text();
    s.PreSound2 = o.txtSelectSoundBox[5]->text();
    s.PreSound3 = o.txtSelectSoundBox[6]->text();

    SeirikenInfo& t = r.Seiriken;
    t.UseTicketPreview = check(o.chkUseSeiriPrevBox);
    t.TicketPluginFile = o.txtSeiriPlgDirBox->text();
    t.DateAtPrint = flag(o.Option4Button[0]);
    t.DateAtRouteSet = flag(o.Option4Button[1]);
    t.DateFixed = flag(o.Option4Button[2]);
    t.FixedDate = o.Label10Label->text();
}

void SetOptionInfo(frmOption& o, const IniRecords& r, const frmCtl& controlPanel, Backlight& backlight) {
    o.Text2Box[0]->setText(r.Folder.FareFolder);
    o.Text2Box[1]->setText(r.Folder.BroadcastFolder);

    const PanelInfo& p = r.Panel;
    setCheck(o.Check1, p.AutoTicketNumbers);
    o.Command5[0]->setBackColour(p.LabelColorOff);
    o.Command5[1]->setBackColour(p.LabelColorOn1);
    o.Command5[2]->setBackColour(p.LabelColorOn2);
    setIndex(o.Combo2, p.NumberStyle);
    setCheck(o.Check2, p.ZeroPadNumbers);
    setFlag(o.Option3[0], p.PanelAuto);
    setFlag(o.Option3[1], p.PanelIndividual);
    setFlag(o.Option3[7], p.OffPanelBuiltIn);
    setFlag(o.Option3[6], p.OffPanelUser);
    setFlag(o.Option3[3], p.On1PanelBuiltIn);
    setFlag(o.Option3[2], p.On1PanelUser);
    setFlag(o.Option3[4], p.On2PanelBuiltIn);
    setFlag(o.Option3[5], p.On2PanelUser);
    o.txtSelectPanel[0]->setText(p.OffPanelFile);
    o.txtSelectPanel[1]->setText(p.On1PanelFile);
    o.txtSelectPanel[2]->setText(p.On2PanelFile);
    backlight.Option4_Click(selectedBacklight(controlPanel));

    const DegitInfo& d = r.Degit;
    o.Command8[0]->setBackColour(d.DegitBackColor);
    o.Command8[1]->setBackColour(d.DegitBaseForeColor);
    o.Command8[2]->setBackColour(d.DegitForeColor);
    setCheck(o.Check3Box[0], d.ShowStopOrder);
    setIndex(o.Combo4List[0], d.StopOrderCell);
    setCheck(o.Check3Box[4], d.StopOrderFromZero);
    setCheck(o.Check3Box[1], d.ShowTicketNumber);
    setIndex(o.Combo4List[1], d.TicketNumberCell);
    setCheck(o.Check3Box[2], d.ShowRouteNumber);
    setIndex(o.Combo4List[2], d.RouteNumberCell);
    setCheck(o.Check3Box[3], d.ShowDataColumn);
    setIndex(o.Combo4List[4], d.DataColumn);
    setIndex(o.Combo4List[3], d.DataColumnCell);
    o.Q_Degit1->setBackColor(o.Command8[0]->backColour());
    o.Q_Degit1->setBaseForeColor(o.Command8[1]->backColour());
    o.Q_Degit1->setDegitForeColor(o.Command8[2]->backColour());

    const ChimeiInfo& c = r.Chimei;
    o.Command9[0]->setBackColour(c.ChimeiBackColor);
    o.Command9[1]->setBackColour(c.ChimeiForeColor);
    setIndex(o.Combo3, c.ChimeiFontMode);
    setCheck(o.Check4, c.ChimeiFontBold);

    const SoundInfo& s = r.Sound;
    o.txtSelectSoundBox[0]->setText(s.RouteSetSound);
    o.txtSelectSoundBox[1]->setText(s.ResetSound);
    setFlag(o.Option6Button[0], s.StepSoundSync);
    setFlag(o.Option6Button[1], s.StepSoundAsync);
    setFlag(o.Option2Button[0], s.StepSoundAlways);
    setFlag(o.Option2Button[1], s.StepSoundByColumn);
    o.txtSelectSoundBox[7]->setText(s.StepSoundFile);
    setIndex(o.Combo1List, s.StepSoundColumn);
    o.txtSelectSoundBox[8]->setText(s.StepSound1);
    o.txtSelectSoundBox[9]->setText(s.StepSound2);
    o.txtSelectSoundBox[10]->setText(s.StepSound3);
    setFlag(o.Option7Button[0], s.PreSoundSync);
    setFlag(o.Option7Button[1], s.PreSoundAsync);
    setFlag(o.Option2Button[2], s.PreSoundAlways);
    setFlag(o.Option2Button[3], s.PreSoundByFlag);
    o.txtSelectSoundBox[3]->setText(s.PreSoundFile);
    o.txtSelectSoundBox[4]->setText(s.PreSound1);
    o.txtSelectSoundBox[5]->setText(s.PreSound2);
    o.txtSelectSoundBox[6]->setText(s.PreSound3);

    const SeirikenInfo& t = r.Seiriken;
    setCheck(o.chkUseSeiriPrevBox, t.UseTicketPreview);
    o.txtSeiriPlgDirBox->setText(t.TicketPluginFile);
    setFlag(o.Option4Button[0], t.DateAtPrint);
    setFlag(o.Option4Button[1], t.DateAtRouteSet);
    setFlag(o.Option4Button[2], t.DateFixed);
    o.Label10Label->setText(t.FixedDate);
    // The plug-in's description on the ticket page; a stored path that fails is passed over.
    o.SetPlgin(o.txtSeiriPlgDirBox->text());
}

CtrlDataInfo GetCtrlDataInfo(const frmCtl& w) {
    CtrlDataInfo info;
    const QPoint place = windowPlace(w);
    info.CtrlLeft = pixelsToTwips(place.x());
    info.CtrlTop = pixelsToTwips(place.y());
    info.ScrollSpeed = w.HScroll1[0]->value();
    info.ScrollStartWait = w.HScroll1[1]->value();
    info.EntryPanel = static_cast<qint16>(w.HiddenEntryFrame());
    info.PreviewOpen = check(w.Check4);
    info.LateNightFare = check(w.Check2);
    return info;
}

void SetCtrlDataInfo(frmCtl& w, const CtrlDataInfo& info) {
    placeWindow(w, {twipsToPixels(info.CtrlLeft), twipsToPixels(info.CtrlTop)});
    w.HScroll1[0]->setValue(info.ScrollSpeed);
    w.HScroll1[1]->setValue(info.ScrollStartWait);
    setCheck(w.Check4, info.PreviewOpen);
    setCheck(w.Check2, info.LateNightFare);
    // Sends the stored frame to the back again, so the other one shows; another index leaves the
    // frames as they are and is kept as read.
    w.setHiddenEntryFrame(info.EntryPanel);
    w.Frame1_DblClick(info.EntryPanel);
}

FormInfo GetFormInfo(const Form1& panel) {
    const QPoint place = windowPlace(panel);
    return {pixelsToTwips(place.x()), pixelsToTwips(place.y())};
}

void SetFormInfo(Form1& panel, const FormInfo& info) {
    placeWindow(panel, {twipsToPixels(info.PanelLeft), twipsToPixels(info.PanelTop)});
}

std::optional<IniFile::Failure> checkSettingsFit(const IniRecords& r, const frmOption& o, const frmCtl& w) {
    const std::array<std::pair<const QComboBox*, qint16>, 8> lists{{
        {o.Combo2, r.Panel.NumberStyle},
        {o.Combo4List[0], r.Degit.StopOrderCell},
        {o.Combo4List[1], r.Degit.TicketNumberCell},
        {o.Combo4List[2], r.Degit.RouteNumberCell},
        {o.Combo4List[4], r.Degit.DataColumn},
        {o.Combo4List[3], r.Degit.DataColumnCell},
        {o.Combo3, r.Chimei.ChimeiFontMode},
        {o.Combo1List, r.Sound.StepSoundColumn},
    }};
    const std::array<qint16, 11> checks{
        r.Panel.AutoTicketNumbers, r.Panel.ZeroPadNumbers,   r.Degit.ShowStopOrder,
        r.Degit.StopOrderFromZero, r.Degit.ShowTicketNumber, r.Degit.ShowRouteNumber,
        r.Degit.ShowDataColumn,    r.Chimei.ChimeiFontBold,  r.Seiriken.UseTicketPreview,
        r.CtrlData.LateNightFare,  r.CtrlData.PreviewOpen,
    };
    bool fits = valueFits(w.HScroll1[0], r.CtrlData.ScrollSpeed) &&
                valueFits(w.HScroll1[1], r.CtrlData.ScrollStartWait);
    for (const auto& [list, value] : lists)
        fits = fits && indexFits(list, value);
    for (qint16 value : checks)
        fits = fits && checkFits(value);
    if (fits)
        return std::nullopt;
    return IniFile::Failure{kInvalidPropertyValue, QStringLiteral("プロパティの値が不正です。")};
}
