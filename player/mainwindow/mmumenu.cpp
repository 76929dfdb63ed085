// `mmumenu`: the menu tree with its captions and first enables, and the refresh before a pop-up.
#include "player/mainwindow/mmumenu.h"
#include "player/playlist/MediaKind.h"

#include <QFileInfo>

#include "platform/system/ProgramFolder.h"
#include "player/control/botan.h"
#include "player/mainwindow/QRVMain.h"
#include "player/startup/StartupState.h"
#include "player/startup/StrtMO.h"

namespace qrv::player {

// Build runs in the constructor, so every named item exists before any Refresh, Item, Check or
// Enable lookup.
mmumenu::mmumenu(Links links) : links_(std::move(links)) {
  menu_.setObjectName(QStringLiteral("mmumenu"));
  Build();
}

QAction* mmumenu::Add(QMenu& menu, const char* name, const QString& caption,
                      std::function<void()> command) {
  // The object name is the key that Item, Check and Enable search by, so names must not repeat:
  // findChild returns only the first match.
  QAction* action = menu.addAction(caption);
  action->setObjectName(QString::fromLatin1(name));
  // A command is connected only when one is given, so an item added without one does nothing when
  // triggered. Using `this` as the context drops the connection when the menu object is destroyed.
  if (command) connect(action, &QAction::triggered, this, std::move(command));
  return action;
}

QMenu* mmumenu::Submenu(QMenu& menu, const char* name, const QString& caption) {
  QMenu* sub = menu.addMenu(caption);
  sub->setObjectName(QString::fromLatin1(name));
  // The submenu's action gets the same name because Item searches QActions only. Without it,
  // Enable("mmuCD"), Enable("mmu_Wave") and Enable("mmu_Avi") would find nothing.
  sub->menuAction()->setObjectName(QString::fromLatin1(name));
  return sub;
}

void mmumenu::Build() {
  // These references are captured by the lambdas below, so they rely on the linked objects
  // outliving the menu.
  botan& control = links_.control;
  QRVMain& window = links_.window;
  Add(menu_, "mmu_Open", QStringLiteral("開く"),
      [this] { links_.control.OpenCommand(&links_.window); });
  Add(menu_, "mmu_cls", QStringLiteral("再生リスト編集"),
      [this] { CompanionShow(static_cast<int>(Companion::Editor), true); });
  Add(menu_, "mmu_CDDA", QStringLiteral("CD-DA"), [this] { CdDaCommand(); });
  Add(menu_, "mmuresize", QStringLiteral("最小化"), [&window] { window.WindowsMinimise(); });
  Add(menu_, "mmuExit", QStringLiteral("終了"), [&window] { window.close(); });
  menu_.addSeparator()->setObjectName(QStringLiteral("mmuo"));

  QMenu& play = *Submenu(menu_, "mmuseigyo", QStringLiteral("制御"));
  Add(play, "mmuPLAY", QStringLiteral("再生"), [&control] { control.PlayStart(); });
  Add(play, "mmuSTOP", QStringLiteral("停止"), [&control] { control.PlayStop(); });
  play.addSeparator()->setObjectName(QStringLiteral("mmufd"));
  // The next and previous items start disabled. Refresh enables them for any play mode other than
  // 0, and ItemEnable(NextPrev) switches them as well.
  Add(play, "mmuFF", QStringLiteral("次の演奏"), [&control] {
    control.TrackSkip(1);
  })->setEnabled(false);
  Add(play, "mmuRR", QStringLiteral("前の演奏"), [&control] {
    control.TrackSkip(2);
  })->setEnabled(false);

  QMenu& cd = *Submenu(menu_, "mmuCD", QStringLiteral("ＣＤ制御"));
  // The whole CD submenu starts disabled. ItemEnable with any item other than NextPrev switches
  // it, as CdDaCommand does with CdControl.
  cd.menuAction()->setEnabled(false);
  Add(cd, "mmuCDEject", QStringLiteral("出し入れ"), [this] { CdTrayCommand(); });
  Add(cd, "mmuCDOpen", QStringLiteral("再読み込み"), [this] { CdRereadCommand(); });
  menu_.addSeparator()->setObjectName(QStringLiteral("mmudf"));

  BuildOptions(*Submenu(menu_, "mmu_option", QStringLiteral("オプション")));

  Add(menu_, "mmuboryum", QStringLiteral("ボリューム"), [this] { VolumeCommand(); });
  QMenu& show = *Submenu(menu_, "mmuhyouji", QStringLiteral("表示"));
  // The lyrics window is shown only if lyricsAvailable is 1 when the item is triggered, not when
  // the menu was built.
  Add(show, "mmukasi", QStringLiteral("歌詞表示"), [this] {
    CompanionShow(static_cast<int>(Companion::Lyrics), links_.control.globals.lyricsAvailable == 1);
  });
  Add(show, "mmuList", QStringLiteral("再生リスト"), [this] {
    // The play mode is read at trigger time: only 1 or 2 shows the play list, and any other value
    // does nothing.
    const std::int16_t mode = links_.control.globals.playMode;
    CompanionShow(static_cast<int>(Companion::PlayList), mode == 1 || mode == 2);
  });
  Add(menu_, "mmu_Help", QStringLiteral("マニュアル"), [this] { ManualCommand(); });
  Add(menu_, "mmubajyon", QStringLiteral("バージョン情報"), [this] { VersionCommand(); });
}

void mmumenu::BuildOptions(QMenu& options) {
  StrtMO& settings = links_.settings;
  // Checkable items that flip one stored flag through FlagToggle. Qt flips the check on trigger,
  // and Refresh later sets it again from the flags.
  const auto toggle = [this](QMenu& menu, const char* name, const QString& caption,
                             flag::Slot slot) {
    Add(menu, name, caption, [this, slot] { FlagToggle(slot); })->setCheckable(true);
  };
  // Checkable items with their own command. Their check state comes only from Refresh.
  const auto check = [this](QMenu& menu, const char* name, const QString& caption,
                            std::function<void()> command) {
    Add(menu, name, caption, std::move(command))->setCheckable(true);
  };
  Add(options, "mmu_ColorEdit", QStringLiteral("オプション"),
      [this] { CompanionShow(static_cast<int>(Companion::Options), true); });
  options.addSeparator()->setObjectName(QStringLiteral("m12"));
  toggle(options, "mmu_Rup", QStringLiteral("繰り返し再生"), flag::MIDIRUP);
  toggle(options, "mmu_Auto", QStringLiteral("自動再生"), flag::MIDIxx);
  toggle(options, "mmu_Seek5", QStringLiteral("シークを１秒から５秒"), flag::MIDISKIP);
  check(options, "mmu_NotMci", QStringLiteral("MCIを使用しないで再生"),
        [&settings] { settings.NotMciToggle(); });
  options.addSeparator()->setObjectName(QStringLiteral("mmu13"));

  QMenu& mp3 = *Submenu(options, "mmu_Mp3", QStringLiteral("MP3"));
  QMenu& rate = *Submenu(mp3, "mmu_Mp3Ret", QStringLiteral("再生レート"));
  // The rate items write 0, 1 or 2. Refresh checks only the item matching the stored value.
  check(rate, "mmu_Mp3Ret_1", QStringLiteral("1/1"), [&settings] { settings.Mp3RateWrite(0); });
  check(rate, "mmu_Mp3Ret_2", QStringLiteral("1/2"), [&settings] { settings.Mp3RateWrite(1); });
  check(rate, "mmu_Mp3Ret_4", QStringLiteral("1/4"), [&settings] { settings.Mp3RateWrite(2); });
  QMenu& channel = *Submenu(mp3, "mmu_Mp3chn", QStringLiteral("チャンネル"));
  check(channel, "mmu_Mp3chn_st", QStringLiteral("ステレオ"),
        [&settings] { settings.Mp3ChannelWrite(0); });
  check(channel, "mmu_Mp3chn_mo", QStringLiteral("モノラル"),
        [&settings] { settings.Mp3ChannelWrite(1); });
  toggle(mp3, "mmu_Mp3Flem", QStringLiteral("フレームレート表示"), flag::MP3x2);
  toggle(mp3, "mmu_Mp3Anaraiz", QStringLiteral("スペクトラムアナライザ無効"), flag::CGBITBLT);
  check(mp3, "mmu_Mp3BSeek", QStringLiteral("倍速シーク"),
        [&settings] { settings.DoubleSpeedSeekToggle(); });
  // High-speed mode goes through HighSpeedToggle rather than toggle because the analyzer run flag
  // must change with it. Refresh checks it from MP3LIMIT.
  check(mp3, "mmu_Mp3Speed", QStringLiteral("高速モード"), [this] { HighSpeedToggle(); });

  // These one-item submenus are built inline. Their submenu actions, "mmu_Wave" and "mmu_Avi", are
  // what Refresh disables when isNT is set.
  toggle(*Submenu(options, "mmu_Wave", QStringLiteral("WAVE")), "mmu_WaveMp3",
         QStringLiteral("MP3モードで再生"), flag::WAVEWMA);
  toggle(*Submenu(options, "mmu_Avi", QStringLiteral("AVI")), "mmu_AviAnaraiz",
         QStringLiteral("全画面表示"), flag::MP3RUP);
  toggle(*Submenu(options, "mmu_List", QStringLiteral("アルバム再生")), "mmu_ListIntro",
         QStringLiteral("イントロモードで再生"), flag::PROINT);

  QMenu& other = *Submenu(options, "mmu_Ect", QStringLiteral("その他"));
  toggle(other, "mmu_Mp3Kashi", QStringLiteral("歌詞の自動表示・チェック"), flag::MP3KASI);
  toggle(other, "mmu_EctListKashi", QStringLiteral("再生リスト・歌詞表示の固定"), flag::LISTKASI);
  toggle(other, "mmu_EctForm", QStringLiteral("フォームの固定"), flag::CGKOTEI);
  check(other, "mmu_EctTop", QStringLiteral("最前面表示"), [this] { TopMostCommand(); });
  check(other, "mmu_EctLast", QStringLiteral("最背面表示"), [this] { BottomMostCommand(); });

  QMenu& editor = *Submenu(options, "mmu_Editor", QStringLiteral("Editor"));
  Add(editor, "mmu_DermixEditor", QStringLiteral("DermixEditor"), [this] {
    // Disabled until Refresh finds the DERMIX program.
    DermixCommand();
  })->setEnabled(false);
  // the second editor has no command
  Add(editor, "mmu_LabrixEditor", QStringLiteral("LabrixEditor"))->setEnabled(false);
}

// findChild searches recursively by default, so items inside submenus are found too. An unknown
// name yields null.
QAction* mmumenu::Item(const QString& name) const { return menu_.findChild<QAction*>(name); }

void mmumenu::Check(const char* name, bool on) {
  // An unknown name is ignored without any message.
  if (QAction* a = Item(QString::fromLatin1(name))) a->setChecked(on);
}

void mmumenu::Enable(const char* name, bool on) {
  if (QAction* a = Item(QString::fromLatin1(name))) a->setEnabled(on);
}

void mmumenu::Refresh() {
  SettingsRecord& r = links_.settings.record;
  const StoredFlags& f = links_.settings.flags;
  // Each item here is checked when its stored flag slot is nonzero.
  const std::pair<const char*, flag::Slot> flagChecks[] = {
      {"mmu_Auto", flag::MIDIxx},         {"mmu_AviAnaraiz", flag::MP3RUP},
      {"mmu_EctForm", flag::CGKOTEI},     {"mmu_EctListKashi", flag::LISTKASI},
      {"mmu_EctTop", flag::CGTEMAE},      {"mmu_ListIntro", flag::PROINT},
      {"mmu_Mp3Anaraiz", flag::CGBITBLT}, {"mmu_Mp3Flem", flag::MP3x2},
      {"mmu_Mp3Kashi", flag::MP3KASI},    {"mmu_Mp3Speed", flag::MP3LIMIT},
      {"mmu_Rup", flag::MIDIRUP},         {"mmu_Seek5", flag::MIDISKIP},
      {"mmu_WaveMp3", flag::WAVEWMA}};
  for (const auto& [name, slot] : flagChecks) Check(name, f[slot] != 0);
  if (r.isNT) {
    Enable("mmu_Wave", false);
    Enable("mmu_Avi", false);
    Enable("mmu_Mp3BSeek", false);
    // doubleSpeedSeek is cleared before the check below, so on isNT the item always shows
    // unchecked as well as disabled.
    r.doubleSpeedSeek = 0;  // in memory only
  }
  Check("mmu_Mp3BSeek", r.doubleSpeedSeek != 0);
  Check("mmu_NotMci", r.notMci);
  if (r.isNT) Enable("mmu_NotMci", false);
  Check("mmu_EctLast", r.bottomMost != 0);

  const PlaybackGlobals& g = links_.control.globals;
  // The play list item is enabled for play mode 1 or while the current kind is CD-DA.
  Enable("mmuList", g.playMode == 1 || links_.control.CurrentKind() == playlist::kKindCdda);
  Enable("mmukasi", g.lyricsAvailable == 1);
  Enable("mmuFF", g.playMode != 0);
  Enable("mmuRR", g.playMode != 0);
  // Refresh only ever enables the two editor items and never disables them again, so one found
  // once stays enabled.
  if (QFileInfo::exists(sys::UserProgramFind(QStringLiteral("DERMIX"))))
    Enable("mmu_DermixEditor", true);
  if (QFileInfo::exists(sys::UserProgramFind(QStringLiteral("LABRIX"))))
    Enable("mmu_LabrixEditor", true);

  // Channel 1 checks mono. Any other value, for example 2, checks stereo.
  Check("mmu_Mp3chn_mo", r.mp3Channel == 1);
  Check("mmu_Mp3chn_st", r.mp3Channel != 1);
  // A rate outside 0 to 2 leaves none of the three items checked.
  Check("mmu_Mp3Ret_1", r.mp3Rate == 0);
  Check("mmu_Mp3Ret_2", r.mp3Rate == 1);
  Check("mmu_Mp3Ret_4", r.mp3Rate == 2);
}

// exec blocks until the menu closes. The chosen action's triggered signal runs its command.
void mmumenu::Popup(const QPoint& globalPos) { menu_.exec(globalPos); }

void mmumenu::ItemEnable(FaceMenuItem item, bool on) {
  // Any item other than NextPrev switches the CD submenu.
  if (item == FaceMenuItem::NextPrev) {
    Enable("mmuFF", on);
    Enable("mmuRR", on);
  } else {
    Enable("mmuCD", on);
  }
}

// The item is enabled as it would be in a pop-up now, so a key does only what the menu offers.
void mmumenu::CommandRun(MenuCommand command) {
  // Open and PlayList map to their items, and every other command maps to the manual item.
  const char* name = command == MenuCommand::Open       ? "mmu_Open"
                     : command == MenuCommand::PlayList ? "mmuList"
                                                        : "mmu_Help";
  // Refresh runs first, so the enable state is current. For example, with play mode 0 and a kind
  // other than CD-DA, mmuList is disabled and the key does nothing.
  Refresh();
  QAction* item = Item(QString::fromLatin1(name));
  if (item && item->isEnabled()) item->trigger();
}

// ManualCommand builds the manual's path from this folder.
QString mmumenu::ProgramFolder() const { return links_.startup.programFolder; }

}  // namespace qrv::player
