/*
 * Builds and runs the main window: menu bar, toolbar, status-bar labels, captions in English or
 * Chinese, and the start-up sequence. Its menu items and toolbar buttons open other windows
 * through LoadTarget, LoadFreshTarget and UnloadIdleTarget. The constructor makes the menus with
 * design captions and has link_ enable the editing menus once it reports the radio identified.
 * Form_Load sets the title globals, starts in English, sizes the window to the screen, scans the
 * ports, prepares tables and band limits, arms the link and loads the channel editor. Language
 * switches change LangChinese and reapply the captions, after which the toolbar buttons are
 * renamed from the menu texts.
 */
#include "app/mdimain.h"

#include "app/startup.h"
#include "app/window_targets.h"
#include "channels/chann_rec.h"
#include "core/language.h"
#include "core/language_texts.h"
#include "core/model_bands.h"
#include "core/open_edits.h"
#include "core/option_defaults.h"
#include "core/startup_image.h"
#include "core/status_panels.h"
#include "core/tone_list.h"
#include "core/two_tone_defaults.h"
#include "link/link_state.h"
#include "link/startup_identification.h"
#include "platform/geometry.h"
#include "platform/status_bar.h"
#include "platform/tool_bar.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <vector>

// Window titles and company texts for each language. Form_Load fills them and every caption change
// reads them. CompanyEng is left empty, so in English the company panel shows nothing.
QString TitleEng;
QString CompanyEng;
QString TitleChn;
QString CompanyChn;

namespace {

const QString kTitleEng = QStringLiteral(" Tarvo UV DualBand  Series Program Software.");
const QString kTitleChn = QStringLiteral("Velk 双段车载电台编程软件");
const QString kCompanyChn = QStringLiteral("双段车载电台编程");

// The labels of status panels 1, 3, 5, 7 and 9.
const std::array<std::pair<int, BiText>, 5> kPanelLabels{{
    {1, {QStringLiteral("机  型:"), QStringLiteral("Model:")}},
    {3, {QStringLiteral("序列号:"), QStringLiteral("S I M:")}},
    {5, {QStringLiteral("固体版本:"), QStringLiteral("MCU-Version:")}},
    {7, {QStringLiteral("频段-A"), QStringLiteral("Band-A")}},
    {9, {QStringLiteral("频段-B"), QStringLiteral("Band-B")}},
}};

// The status panel that the caption code gives CompanyEng or CompanyChn.
constexpr int kCompanyPanel = 11;

// NoRole stops Qt on macOS from moving an item out of its menu into the application menu because
// of its text, as it could with Exit or About.
QAction* NewItem(QObject* parent, const QString& design)
{
    auto* action = new QAction(design, parent);
    action->setMenuRole(QAction::NoRole);
    return action;
}

// Hidden and disabled together; none of the items hidden with it is among those that
// enableEditingMenus shows again.
void Hide(QAction* item)
{
    item->setVisible(false);
    item->setEnabled(false);
}

}  // namespace

// link_ is owned by the window through own(); enableEditingMenus runs whenever link_ reports the
// radio identified.
MDImain::MDImain()
    : link_(own(std::make_unique<StartupIdentification>()))
{
    setObjectName(QStringLiteral("MDImain"));
    buildMenus();
    buildToolbar();
    statusBar()->bind(StatusBar1);
    link_.onIdentified = [this] { enableEditingMenus(); };
}

// The menus as the window is built: design captions and states.
void MDImain::buildMenus()
{
    // The three helpers make a drop-down menu on the bar, a command placed directly on the bar,
    // and an entry inside a drop-down; every action is parented to this window.
    QMenuBar* bar = menuBar();
    auto list = [this, bar](const QString& design) {
        auto* menu = new QMenu(design, this);
        bar->addMenu(menu);
        return menu;
    };
    auto command = [this, bar](const QString& design) {
        QAction* item = NewItem(this, design);
        bar->addAction(item);
        return item;
    };
    auto entry = [this](QMenu* menu, const QString& design) {
        QAction* item = NewItem(this, design);
        menu->addAction(item);
        return item;
    };

    // These are design captions: applyStartupCaptions replaces some of them in English, while
    // File, Program and their entries keep these texts until a language switch sets them.
    File = list(QStringLiteral("File"));
    File_New = entry(File, QStringLiteral("New"));
    File_Open = entry(File, QStringLiteral("Open"));
    File_save = entry(File, QStringLiteral("Save"));
    File_saveas = entry(File, QStringLiteral("Save As"));
    File_exit = entry(File, QStringLiteral("Exit"));
    fm_chann_edit = command(QStringLiteral("FM 频道编辑"));
    chann_edit = command(QStringLiteral("信道编辑"));
    sys_edit = command(QStringLiteral("可选参数"));
    sig_edit = list(QStringLiteral("信令编辑"));
    Sig_dtmf = entry(sig_edit, QStringLiteral("DTMF"));
    Sig_2tone = entry(sig_edit, QStringLiteral("2 TONE"));
    Sig_5tone = entry(sig_edit, QStringLiteral("5 TONE"));
    // The spare entries have no caption and no handler, and they are hidden below.
    Sig_spare1 = entry(sig_edit, QString());
    Sig_spare2 = entry(sig_edit, QString());
    frm_adj = command(QStringLiteral("调整参数"));
    Program = list(QStringLiteral("Program"));
    Prog_read = entry(Program, QStringLiteral("Read form radio"));
    Prog_write = entry(Program, QStringLiteral("Write to radio"));
    PC_PassWord = command(QStringLiteral("修改密码"));
    proc_setup = command(QStringLiteral("端口设置"));
    Language_Setup = list(QStringLiteral("语言"));
    Language_chn = entry(Language_Setup, QStringLiteral("中文"));
    Language_eng = entry(Language_Setup, QStringLiteral("English"));
    about = command(QStringLiteral("关于"));
    Menu_Exit = command(QStringLiteral("退出"));

    // Save cannot be chosen: it is shown greyed.
    File_save->setEnabled(false);
    Hide(Sig_spare1);
    Hide(Sig_spare2);
    // Hiding the menu's own action removes the whole Language menu from the bar; its two entries
    // still get the check marks that the caption code keeps.
    Hide(Language_Setup->menuAction());
    Hide(about);
    Language_chn->setCheckable(true);
    Language_eng->setCheckable(true);

    // Pairs each action with its member-function handler; items not listed, such as the spare
    // entries, stay unconnected.
    const std::vector<std::pair<QAction*, void (MDImain::*)()>> handlers{
        {File_New, &MDImain::File_New_Click},
        {File_Open, &MDImain::File_Open_Click},
        {File_save, &MDImain::File_save_Click},
        {File_saveas, &MDImain::File_saveas_Click},
        {File_exit, &MDImain::File_exit_Click},
        {fm_chann_edit, &MDImain::fm_chann_edit_Click},
        {chann_edit, &MDImain::chann_edit_Click},
        {sys_edit, &MDImain::sys_edit_Click},
        {Sig_dtmf, &MDImain::Sig_dtmf_Click},
        {Sig_2tone, &MDImain::Sig_2tone_Click},
        {Sig_5tone, &MDImain::Sig_5tone_Click},
        {frm_adj, &MDImain::frm_adj_Click},
        {Prog_read, &MDImain::Prog_read_Click},
        {Prog_write, &MDImain::Prog_write_Click},
        {PC_PassWord, &MDImain::PC_PassWord_Click},
        {proc_setup, &MDImain::proc_setup_Click},
        {Language_chn, &MDImain::Language_chn_Click},
        {Language_eng, &MDImain::Language_eng_Click},
        {about, &MDImain::about_Click},
        {Menu_Exit, &MDImain::Menu_Exit_Click},
    };
    // handler = handler copies the pointer into the lambda, since a structured binding cannot be
    // captured before C++20; each item then calls its handler on this window.
    for (const auto& [item, handler] : handlers)
        connect(item, &QAction::triggered, this, [this, handler = handler] { (this->*handler)(); });
}

void MDImain::buildToolbar()
{
    ToolBar* bar = toolBar();
    // Each key is both the button's name and its icon's name, and Toolbar1_ButtonClick dispatches
    // on the same strings.
    for (const char* key : {"open", "save", "edit_option", "edit_chann", "edit_dtmf", "read", "write", "exit"})
        bar->addButton(QString::fromLatin1(key), ToolIcon(QString::fromLatin1(key)));
    bar->onButtonClick = [this](const QString& key) { Toolbar1_ButtonClick(key); };
}

void MDImain::Form_Load()
{
    // 1. The window texts.
    TitleEng = kTitleEng;
    CompanyEng = QString();
    TitleChn = kTitleChn;
    CompanyChn = kCompanyChn;
    // 2. Every start is in English.
    LangChinese = 0;
    // 3, 4.
    BuildLinkOpenFrame();
    // Runs after LangChinese is set to 0, so the language texts are built for English, as the
    // switches rebuild them after changing the value.
    SetLanguageTexts();
    // 5. Panel widths as shares of the screen width, fixed from here on but
    // for a text that needs more than shows of its panel (the bar gives it
    // room from the panels with room to spare in what shows of the bar).
    statusBar()->setPanelWidths(StatusPanelWidths(ScreenWidth()));
    // 6.
    StatusBar1.setText(1, QString());
    // LangChinese is 0 here, so this takes its English branch.
    applyStartupCaptions();
    // 7. The whole screen (its available part), then shown.
    const QRect screen = ScreenAvailablePixels();
    // Move takes twips, the unit the panel widths and the display check also use, so each pixel
    // value is converted first.
    Move(PixelsToTwips(screen.x()), PixelsToTwips(screen.y()), PixelsToTwips(screen.width()),
         PixelsToTwips(screen.height()));
    // The window is already visible when the display-mode message of the next step appears.
    Show();
    // 8.
    if (DisplayTooSmall(ScreenWidth(), ScreenHeight()))
        ShowMessage(DisplayModeMessage());
    // 9. The silent port scan.
    ScanCommPorts(link_);
    // 10, 11.
    ChannCount = kChannels;
    InitToneTables();
    InitOptionOffsets();
    InitModelBands();
    SetStartupBandLimits();
    TickUnit = kTickUnitMs;
    // 12. Armed here; runs on the timers once the start-up has returned.
    link_.ConnectRadio();
    // 13 to 15. The image with its defaults and the alignment table.
    BuildStartupImage();
    // 16.
    LoadTarget(Target::frm_chann);
}

// In English it sets the labels and only the captions listed here; Chinese goes wholly through
// applySwitchCaptions. frm_adj gets "Other" here but "Adjust" after a switch to English.
void MDImain::applyStartupCaptions()
{
    if (LangChinese != 0) {
        applySwitchCaptions(true);
        return;
    }
    const std::vector<std::pair<QAction*, QString>> captions{
        {about, QStringLiteral("About")},
        {Menu_Exit, QStringLiteral("Exit")},
        {Language_Setup->menuAction(), QStringLiteral("Language")},
        {proc_setup, QStringLiteral("Communication")},
        {sig_edit->menuAction(), QStringLiteral("Signal")},
        {sys_edit, QStringLiteral("Option")},
        {chann_edit, QStringLiteral("Channel")},
        {fm_chann_edit, QStringLiteral("FM-Radio")},
        {frm_adj, QStringLiteral("Other")},
        {PC_PassWord, QStringLiteral("PassWord")},
    };
    for (const auto& [item, caption] : captions)
        item->setText(caption);
    for (const auto& [panel, label] : kPanelLabels)
        StatusBar1.setText(panel, label.eng);
    StatusBar1.setText(kCompanyPanel, CompanyEng);
    Language_eng->setChecked(true);
    Language_chn->setChecked(false);
    setWindowTitle(TitleEng);
    nameToolbarButtons();
}

// The captions the language switches set, in the order they set them.
std::vector<std::pair<QAction*, BiText>> MDImain::switchCaptions() const
{
    // Built fresh on each call from the current actions, with both texts for each item, so one
    // list serves both directions of the switch. Unlike the start-up list, it also covers the File
    // and Program menus and their entries.
    return {
        {about, {QStringLiteral("关于"), QStringLiteral("About")}},
        {Menu_Exit, {QStringLiteral("退出"), QStringLiteral("Exit")}},
        {Language_Setup->menuAction(), {QStringLiteral("语言"), QStringLiteral("Language")}},
        {proc_setup, {QStringLiteral("端口设置"), QStringLiteral("Communication")}},
        {sys_edit, {QStringLiteral("可选参数"), QStringLiteral("Option")}},
        {chann_edit, {QStringLiteral("信道编辑"), QStringLiteral("Channel")}},
        {fm_chann_edit, {QStringLiteral("FM-频道"), QStringLiteral("FM-Radio")}},
        {frm_adj, {QStringLiteral("调整参数"), QStringLiteral("Adjust")}},
        {PC_PassWord, {QStringLiteral("密码修改"), QStringLiteral("PassWord")}},
        {File->menuAction(), {QStringLiteral("文件"), QStringLiteral("File")}},
        {File_New, {QStringLiteral("新建"), QStringLiteral("New")}},
        {File_Open, {QStringLiteral("打开"), QStringLiteral("Open")}},
        {File_save, {QStringLiteral("保存"), QStringLiteral("Save")}},
        {File_saveas, {QStringLiteral("另存为"), QStringLiteral("Save As")}},
        {File_exit, {QStringLiteral("退出"), QStringLiteral("Exit")}},
        {sig_edit->menuAction(), {QStringLiteral("信令编辑"), QStringLiteral("Signal")}},
        {Program->menuAction(), {QStringLiteral("编程"), QStringLiteral("Program")}},
        {Prog_read, {QStringLiteral("从对讲机读取数据"), QStringLiteral("Read from radio")}},
        {Prog_write, {QStringLiteral("向对讲机写入数据"), QStringLiteral("Write to radio")}},
    };
}

// Check marks, captions, panel labels, the company panel and the title all follow chinese; the
// toolbar is renamed last because it copies the menu texts just set.
void MDImain::applySwitchCaptions(bool chinese)
{
    Language_eng->setChecked(!chinese);
    Language_chn->setChecked(chinese);
    for (const auto& [item, caption] : switchCaptions())
        item->setText(chinese ? caption.chn : caption.eng);
    for (const auto& [panel, label] : kPanelLabels)
        StatusBar1.setText(panel, chinese ? label.chn : label.eng);
    StatusBar1.setText(kCompanyPanel, chinese ? CompanyChn : CompanyEng);
    setWindowTitle(chinese ? TitleChn : TitleEng);
    nameToolbarButtons();
}

// The toolbar's pictures carry no text; each button is named (for its tip
// and for screen readers) after the menu item it does the work of.
void MDImain::nameToolbarButtons()
{
    // The "save" button is named after Save As, the command its click runs; a key with no button
    // is skipped.
    const std::vector<std::pair<const char*, QAction*>> names{
        {"open", File_Open},     {"save", File_saveas}, {"edit_option", sys_edit}, {"edit_chann", chann_edit},
        {"edit_dtmf", Sig_dtmf}, {"read", Prog_read},   {"write", Prog_write},     {"exit", Menu_Exit},
    };
    for (const auto& [key, item] : names) {
        if (QAction* button = toolBar()->button(QString::fromLatin1(key)))
            button->setText(item->text());
    }
}

// LangChinese is 0 for English and -1 for Chinese. SetLanguageTexts reruns only when the value
// changes from 0, but the captions are reapplied on every click; for example, a second click on
// Chinese only refreshes the menus.
void MDImain::Language_chn_Click()
{
    if (LangChinese == 0) {
        LangChinese = -1;
        SetLanguageTexts();
    }
    applySwitchCaptions(true);
}

// The English counterpart: it switches -1 to 0 and rebuilds the texts, then reapplies the
// captions.
void MDImain::Language_eng_Click()
{
    if (LangChinese == -1) {
        LangChinese = 0;
        SetLanguageTexts();
    }
    applySwitchCaptions(false);
}

// Called through link_.onIdentified; the signalling menu and the options, channel and FM items are
// each made visible and enabled.
void MDImain::enableEditingMenus()
{
    for (QAction* item : {sig_edit->menuAction(), sys_edit, chann_edit, fm_chann_edit}) {
        item->setVisible(true);
        item->setEnabled(true);
    }
}

void MDImain::File_New_Click() {}

void MDImain::File_Open_Click()
{
    // The open dialog has no transfer, so LoadFreshTarget always replaces a loaded one with a new
    // one.
    LoadFreshTarget(Target::Form_open_chann);
}

void MDImain::File_save_Click()
{
    // The edits still open in the editors' cells go into the image first.
    if (!CommitOpenEdits())
        return;
    // The save dialog has no transfer either, so each save starts a new dialog.
    LoadFreshTarget(Target::Form_save_chann);
}

void MDImain::File_saveas_Click()
{
    // The edits still open in the editors' cells go into the image first.
    if (!CommitOpenEdits())
        return;
    LoadFreshTarget(Target::Form_save_chann);
}

void MDImain::File_exit_Click()
{
    // Unloads the main window itself; main() quits through the last-window handler once no window
    // remains loaded.
    Windows::Unload(this);
}

void MDImain::fm_chann_edit_Click()
{
    // The channel editor is unloaded first unless its transfer is under way, in which case it
    // stays loaded along with the FM editor.
    UnloadIdleTarget(Target::frm_chann);
    LoadTarget(Target::frm_FM);
}

void MDImain::chann_edit_Click()
{
    // LoadTarget has no effect when the editor is already loaded, unlike the toolbar's edit_chann,
    // which replaces it.
    LoadTarget(Target::frm_chann);
}

void MDImain::sys_edit_Click()
{
    LoadTarget(Target::frm_option);
}

void MDImain::Sig_dtmf_Click()
{
    LoadTarget(Target::frm_dtmf);
}

void MDImain::Sig_2tone_Click()
{
    LoadTarget(Target::frm_2tone);
}

void MDImain::Sig_5tone_Click()
{
    LoadTarget(Target::frm_5tone);
}

void MDImain::frm_adj_Click()
{
    LoadTarget(Target::frm_Adj_Txp);
}

void MDImain::Prog_read_Click()
{
    // Each read starts a new dialog, unless a read dialog's transfer is under way; that dialog is
    // brought forward instead.
    LoadFreshTarget(Target::Form_Comm_Read);
}

void MDImain::Prog_write_Click()
{
    LoadFreshTarget(Target::Form_Comm_Write);
}

void MDImain::PC_PassWord_Click()
{
    LoadFreshTarget(Target::Form_Write_PassWord);
}

void MDImain::proc_setup_Click()
{
    LoadTarget(Target::Form_setup);
}

void MDImain::about_Click()
{
    LoadTarget(Target::frmAbout);
}

void MDImain::Menu_Exit_Click()
{
    Windows::Unload(this);
}

void MDImain::ShowModelSelect()
{
    // Opens the model-select window; no menu item of this window calls it.
    LoadTarget(Target::Form_type);
}

// The keys are those given in buildToolbar, and an unknown key does nothing. Unlike the menus,
// edit_chann reloads the channel editor fresh, option and DTMF first unload an idle channel
// editor, and exit unloads four windows before the main window.
void MDImain::Toolbar1_ButtonClick(const QString& key)
{
    if (key == QLatin1String("open")) {
        File_Open_Click();
    } else if (key == QLatin1String("save")) {
        File_saveas_Click();
    } else if (key == QLatin1String("edit_option")) {
        UnloadIdleTarget(Target::frm_chann);
        LoadTarget(Target::frm_option);
    } else if (key == QLatin1String("edit_chann")) {
        LoadFreshTarget(Target::frm_chann);
    } else if (key == QLatin1String("edit_dtmf")) {
        UnloadIdleTarget(Target::frm_chann);
        LoadTarget(Target::frm_dtmf);
    } else if (key == QLatin1String("read")) {
        Prog_read_Click();
    } else if (key == QLatin1String("write")) {
        Prog_write_Click();
    } else if (key == QLatin1String("exit")) {
        UnloadTarget(Target::Form_type);
        UnloadTarget(Target::frm_chann);
        UnloadTarget(Target::frm_option);
        UnloadTarget(Target::frmAbout);
        Windows::Unload(this);
    }
}
