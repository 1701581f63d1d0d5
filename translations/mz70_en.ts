<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>Application</name>
    <message>
        <source>型番：</source>
        <translation>Model: </translation>
    </message>
    <message>
        <source>バージョン：</source>
        <translation>Version: </translation>
    </message>
    <message>
        <source>配布：MZ70 運賃表示器シミュレーター（MIT ライセンス）</source>
        <translation>Distribution: MZ70 fare display simulator (MIT licence)</translation>
    </message>
    <message>
        <source>開発：MZ70 開発チーム %1</source>
        <translation>Development: the MZ70 developers %1</translation>
    </message>
    <message>
        <source>録画できません（%1）</source>
        <translation>Cannot record (%1)</translation>
    </message>
    <message>
        <source>ミモザ盤を終了しますか？</source>
        <translation>Quit Mimosa Panel?</translation>
    </message>
    <message>
        <source>ミモザ盤の終了確認</source>
        <translation>Quit Mimosa Panel</translation>
    </message>
    <message>
        <source>路線データの編集</source>
        <translation>Edit route data</translation>
    </message>
    <message>
        <source>編集する系統：</source>
        <translation>Route to edit:</translation>
    </message>
    <message>
        <source>路線データの編集を開けません（%1）</source>
        <translation>Cannot open the route data editor (%1)</translation>
    </message>
    <message>
        <source>録画: %1</source>
        <translation>Recording: %1</translation>
    </message>
    <message>
        <source>%1: 録画を %2 に保存しました</source>
        <translation>%1: the recording is saved in %2</translation>
    </message>
    <message>
        <source>路線一覧を開けません（%1）</source>
        <translation>Cannot open the route list (%1)</translation>
    </message>
</context>
<context>
    <name>AudioLibrary</name>
    <message>
        <source>音: 音声モジュールを読み込めません（%1）</source>
        <translation>Sound: cannot load the audio module (%1)</translation>
    </message>
</context>
<context>
    <name>Backlight</name>
    <message>
        <source>&#x3000;内部的なエラーです。ひばり堂へ報告してください。エラー場所：frmCtl.Option4_Click()</source>
        <translation> Internal error. Please report it to Hibarido. Where: frmCtl.Option4_Click()</translation>
    </message>
    <message>
        <source>&#x3000;画像ファイルが見つからないか、指定している場所が不正です。</source>
        <translation> The picture file is not there, or the place given is not valid.</translation>
    </message>
    <message>
        <source>&#x3000;デバイスエラーもしくは準備が出来ていません。</source>
        <translation> A device error, or the device is not ready.</translation>
    </message>
    <message>
        <source>&#x3000;指定した画像の内容が不正です。この部分では扱えません。</source>
        <translation> The picture given has contents that cannot be used here.</translation>
    </message>
    <message>
        <source>エラーです。<byte value="xd"/>
<byte value="xd"/>
エラーコード：%1</source>
        <translation>Error.<byte value="xd"/>
<byte value="xd"/>
Error code: %1</translation>
    </message>
    <message>
        <source>エラー</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>CachedSpeechEngine</name>
    <message>
        <source>音声: %1</source>
        <translation>Voice: %1</translation>
    </message>
    <message>
        <source>音声: %1（%2: %3）</source>
        <translation>Voice: %1 (%2: %3)</translation>
    </message>
    <message>
        <source>音声なし（%1: %2）</source>
        <translation>No voice (%1: %2)</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Draws the panel window N times as large (1 to 4).</source>
        <translation>Draws the panel window N times as large (1 to 4).</translation>
    </message>
    <message>
        <source>Shows the panel on the whole screen.</source>
        <translation>Shows the panel on the whole screen.</translation>
    </message>
    <message>
        <source>The screen for the full-screen panel: 1 is the first screen.</source>
        <translation>The screen for the full-screen panel: 1 is the first screen.</translation>
    </message>
    <message>
        <source>Sets route N at start, as 系統 N 区間 M リセット would.</source>
        <translation>Sets route N at start, as 系統 N 区間 M リセット would.</translation>
    </message>
    <message>
        <source>The section of --route (1 when not given).</source>
        <translation>The section of --route (1 when not given).</translation>
    </message>
    <message>
        <source>Starts the auto run (自動運行): every stop in turn.</source>
        <translation>Starts the auto run (自動運行): every stop in turn.</translation>
    </message>
    <message>
        <source>Seconds between the stops of the auto run (8 when not given).</source>
        <translation>Seconds between the stops of the auto run (8 when not given).</translation>
    </message>
    <message>
        <source>Runs an imported route&apos;s own stop times K times faster.</source>
        <translation>Runs an imported route&apos;s own stop times K times faster.</translation>
    </message>
    <message>
        <source>Plays the scene file FILE (see %1).</source>
        <translation>Plays the scene file FILE (see %1).</translation>
    </message>
    <message>
        <source>Message boxes of a scene or an auto run wait for a click.</source>
        <translation>Message boxes of a scene or an auto run wait for a click.</translation>
    </message>
    <message>
        <source>Records the run to a video file (.mp4, .mkv, .webm) and ends (see docs/recording.md).</source>
        <translation>Records the run to a video file (.mp4, .mkv, .webm) and ends (see docs/recording.md).</translation>
    </message>
    <message>
        <source>Frames a second of --record: 30 or 60.</source>
        <translation>Frames a second of --record: 30 or 60.</translation>
    </message>
    <message>
        <source>Picture quality of --record, 0 (best) to 51 (23 when not given).</source>
        <translation>Picture quality of --record, 0 (best) to 51 (23 when not given).</translation>
    </message>
    <message>
        <source>What --record shows: display, or both (the control panel beside it).</source>
        <translation>What --record shows: display, or both (the control panel beside it).</translation>
    </message>
    <message>
        <source>The language of the program&apos;s own words: ja (Japanese) or en (English). The display and the control panel&apos;s captions stay Japanese.</source>
        <translation>The language of the program&apos;s own words: ja (Japanese) or en (English). The display and the control panel&apos;s captions stay Japanese.</translation>
    </message>
    <message>
        <source>Fare display simulator of a route bus.</source>
        <translation>Fare display simulator of a route bus.</translation>
    </message>
    <message>
        <source>Unexpected argument: %1</source>
        <translation>Unexpected argument: %1</translation>
    </message>
    <message>
        <source>--zoom takes a whole number from 1 to 4, not &quot;%1&quot;.</source>
        <translation>--zoom takes a whole number from 1 to 4, not &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>--lang takes ja or en, not &quot;%1&quot;.</source>
        <translation>--lang takes ja or en, not &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>--screen takes a screen number from 1, not &quot;%1&quot;.</source>
        <translation>--screen takes a screen number from 1, not &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>--route takes 1 to 5 digits, not &quot;%1&quot;.</source>
        <translation>--route takes 1 to 5 digits, not &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>--section takes 1 to 3 digits, not &quot;%1&quot;.</source>
        <translation>--section takes 1 to 3 digits, not &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>--section needs --route.</source>
        <translation>--section needs --route.</translation>
    </message>
    <message>
        <source>--interval takes a number of seconds above 0, not &quot;%1&quot;.</source>
        <translation>--interval takes a number of seconds above 0, not &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>--time-scale takes a number above 0 up to 1000, not &quot;%1&quot;.</source>
        <translation>--time-scale takes a number above 0 up to 1000, not &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>--fps takes 30 or 60, not &quot;%1&quot;.</source>
        <translation>--fps takes 30 or 60, not &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>--quality takes a whole number from 0 to 51, not &quot;%1&quot;.</source>
        <translation>--quality takes a whole number from 0 to 51, not &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>--record-panel takes display or both, not &quot;%1&quot;.</source>
        <translation>--record-panel takes display or both, not &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Opens the route editor on route N (1 to 99999; see docs/route-editor.md).</source>
        <translation>Opens the route editor on route N (1 to 99999; see docs/route-editor.md).</translation>
    </message>
    <message>
        <source>--edit takes a route number from 1 to 99999, not &quot;%1&quot;.</source>
        <translation>--edit takes a route number from 1 to 99999, not &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Serves the display to browsers and takes commands on PORT, on ADDR (127.0.0.1 when not given; see docs/mirror.md).</source>
        <translation>Serves the display to browsers and takes commands on PORT, on ADDR (127.0.0.1 when not given; see docs/mirror.md).</translation>
    </message>
    <message>
        <source>--serve takes [ADDR:]PORT, PORT from 0 to 65535 and ADDR an IP address, not &quot;%1&quot;.</source>
        <translation>--serve takes [ADDR:]PORT, PORT from 0 to 65535 and ADDR an IP address, not &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>serving needs its module (%1)</source>
        <translation>serving needs its module (%1)</translation>
    </message>
    <message>
        <source>cannot serve on %1 port %2: %3</source>
        <translation>cannot serve on %1 port %2: %3</translation>
    </message>
    <message>
        <source>Displays this help.</source>
        <translation>Displays this help.</translation>
    </message>
    <message>
        <source>Displays the version.</source>
        <translation>Displays the version.</translation>
    </message>
    <message>
        <source>Lists whose work the program uses (the voice, dictionary, fonts, libraries, sample data) and their licences.</source>
        <translation>Lists whose work the program uses (the voice, dictionary, fonts, libraries, sample data) and their licences.</translation>
    </message>
    <message>
        <source>The longest take --record makes, in minutes (180 when not given).</source>
        <translation>The longest take --record makes, in minutes (180 when not given).</translation>
    </message>
    <message>
        <source>--script takes the name of a scene file.</source>
        <translation>--script takes the name of a scene file.</translation>
    </message>
    <message>
        <source>--record takes the name of a video file.</source>
        <translation>--record takes the name of a video file.</translation>
    </message>
    <message>
        <source>--max-length takes a whole number of minutes from 1 to 10080, not &quot;%1&quot;.</source>
        <translation>--max-length takes a whole number of minutes from 1 to 10080, not &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Opens the route list: every route of the fare and broadcast folders.</source>
        <translation>Opens the route list: every route of the fare and broadcast folders.</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>expected &quot;%1&quot;</source>
        <translation>expected &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not a number of seconds from 0 to %3</source>
        <translation>%1 &quot;%2&quot; is not a number of seconds from 0 to %3</translation>
    </message>
    <message>
        <source>route &quot;%1&quot; is not 1 to 5 digits</source>
        <translation>route &quot;%1&quot; is not 1 to 5 digits</translation>
    </message>
    <message>
        <source>section &quot;%1&quot; is not 1 to 3 digits</source>
        <translation>section &quot;%1&quot; is not 1 to 3 digits</translation>
    </message>
    <message>
        <source>stop &quot;%1&quot; is not a whole number from 1 to %2</source>
        <translation>stop &quot;%1&quot; is not a whole number from 1 to %2</translation>
    </message>
    <message>
        <source>stop %1 was not shown within %2 seconds</source>
        <translation>stop %1 was not shown within %2 seconds</translation>
    </message>
    <message>
        <source>the sounds and the speech did not end within %1 seconds</source>
        <translation>the sounds and the speech did not end within %1 seconds</translation>
    </message>
    <message>
        <source>zoom &quot;%1&quot; is not a whole number from 1 to %2</source>
        <translation>zoom &quot;%1&quot; is not a whole number from 1 to %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a key (for example Down, 9, Return, Ctrl+S)</source>
        <translation>&quot;%1&quot; is not a key (for example Down, 9, Return, Ctrl+S)</translation>
    </message>
    <message>
        <source>系統 ROUTE 区間 SECTION リセット on the keypad (ROUTE is 1 to 5 digits, SECTION 1 to 3)</source>
        <translation>系統 ROUTE 区間 SECTION リセット on the keypad (ROUTE is 1 to 5 digits, SECTION 1 to 3)</translation>
    </message>
    <message>
        <source>the lamp test (3 seconds)</source>
        <translation>the lamp test (3 seconds)</translation>
    </message>
    <message>
        <source>waits before the next line; decimals allowed (wait 2.5), at most a day</source>
        <translation>waits before the next line; decimals allowed (wait 2.5), at most a day</translation>
    </message>
    <message>
        <source>SECONDS</source>
        <translation>SECONDS</translation>
    </message>
    <message>
        <source>waits until the display shows stop STOP (1 to 300), for example in an auto run; a fault of the scene when it has not within SECONDS (600)</source>
        <translation>waits until the display shows stop STOP (1 to 300), for example in an auto run; a fault of the scene when it has not within SECONDS (600)</translation>
    </message>
    <message>
        <source>until stop STOP is shown</source>
        <translation>until stop STOP is shown</translation>
    </message>
    <message>
        <source>waits until no sound plays and the announcement has been spoken; a fault of the scene when they have not ended within SECONDS (60)</source>
        <translation>waits until no sound plays and the announcement has been spoken; a fault of the scene when they have not ended within SECONDS (60)</translation>
    </message>
    <message>
        <source>until sounds and speech end</source>
        <translation>until sounds and speech end</translation>
    </message>
    <message>
        <source>データ送り</source>
        <translation>データ送り</translation>
    </message>
    <message>
        <source>the step sound, where the options wait for it</source>
        <translation>the step sound, where the options wait for it</translation>
    </message>
    <message>
        <source>データ戻し</source>
        <translation>データ戻し</translation>
    </message>
    <message>
        <source>the tape&apos;s 送り / 戻し / ■</source>
        <translation>the tape&apos;s 送り / 戻し / ■</translation>
    </message>
    <message>
        <source>深夜料金</source>
        <translation>深夜料金</translation>
    </message>
    <message>
        <source>表示消去</source>
        <translation>表示消去</translation>
    </message>
    <message>
        <source>the backlight buttons OFF / ON1 / ON2</source>
        <translation>the backlight buttons OFF / ON1 / ON2</translation>
    </message>
    <message>
        <source>draws the panel window N times as large (1 to 4)</source>
        <translation>draws the panel window N times as large (1 to 4)</translation>
    </message>
    <message>
        <source>the panel window on its whole screen, or back</source>
        <translation>the panel window on its whole screen, or back</translation>
    </message>
    <message>
        <source>auto run (自動運行), as the P key</source>
        <translation>auto run (自動運行), as the P key</translation>
    </message>
    <message>
        <source>a recording of the display in real time, as the F9 key (nothing in a --record take, which records all of it)</source>
        <translation>a recording of the display in real time, as the F9 key (nothing in a --record take, which records all of it)</translation>
    </message>
    <message>
        <source>presses the keys on the window that has the focus, one after another, as a keyboard would: Down, 9, Return, Ctrl+S (for example in the route editor opened with --edit N), or the zoom keys Ctrl++, Ctrl+-, Ctrl+0 on the panel</source>
        <translation>presses the keys on the window that has the focus, one after another, as a keyboard would: Down, 9, Return, Ctrl+S (for example in the route editor opened with --edit N), or the zoom keys Ctrl++, Ctrl+-, Ctrl+0 on the panel</translation>
    </message>
    <message>
        <source>ends the program without the question and saves the settings, as はい does (a --record take leaves the settings file as it found it)</source>
        <translation>ends the program without the question and saves the settings, as はい does (a --record take leaves the settings file as it found it)</translation>
    </message>
    <message>
        <source>no command</source>
        <translation>no command</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>unknown command &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the program is still starting</source>
        <translation>the program is still starting</translation>
    </message>
    <message>
        <source>too many commands waiting</source>
        <translation>too many commands waiting</translation>
    </message>
    <message>
        <source>types the text on the window that has the focus, as a keyboard would: type 東室蘭 in the search field of the route list opened with --routes</source>
        <translation>types the text on the window that has the focus, as a keyboard would: type 東室蘭 in the search field of the route list opened with --routes</translation>
    </message>
</context>
<context>
    <name>Credits</name>
    <message>
        <source>The voice of every announcement</source>
        <translation>The voice of every announcement</translation>
    </message>
    <message>
        <source>Speech synthesis</source>
        <translation>Speech synthesis</translation>
    </message>
    <message>
        <source>The dictionary that reads the announcements</source>
        <translation>The dictionary that reads the announcements</translation>
    </message>
    <message>
        <source>Speech when the voice is not installed</source>
        <translation>Speech when the voice is not installed</translation>
    </message>
    <message>
        <source>The fare figures</source>
        <translation>The fare figures</translation>
    </message>
    <message>
        <source>Stop names and captions</source>
        <translation>Stop names and captions</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Sound</translation>
    </message>
    <message>
        <source>MIDI sounds</source>
        <translation>MIDI sounds</translation>
    </message>
    <message>
        <source>Video recording</source>
        <translation>Video recording</translation>
    </message>
    <message>
        <source>Windows, pictures and text</source>
        <translation>Windows, pictures and text</translation>
    </message>
    <message>
        <source>Sample route 3</source>
        <translation>Sample route 3</translation>
    </message>
    <message>
        <source>The program, sample routes 1 and 2, sounds and ticket plug-ins</source>
        <translation>The program, sample routes 1 and 2, sounds and ticket plug-ins</translation>
    </message>
    <message>
        <source>%1 is made with the work of others, each under its own licence:</source>
        <translation>%1 is made with the work of others, each under its own licence:</translation>
    </message>
    <message>
        <source>A video of the display credits the voice (CC BY 3.0) and the route&apos;s data as its licence asks: see %1.</source>
        <translation>A video of the display credits the voice (CC BY 3.0) and the route&apos;s data as its licence asks: see %1.</translation>
    </message>
</context>
<context>
    <name>CsvReader</name>
    <message>
        <source>a quotation mark stands inside an unquoted field, or after a closing one</source>
        <translation>a quotation mark stands inside an unquoted field, or after a closing one</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>out of memory</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>line %1: %2</translation>
    </message>
    <message>
        <source>line %1: a field is longer than %2 bytes</source>
        <translation>line %1: a field is longer than %2 bytes</translation>
    </message>
    <message>
        <source>line %1: a quoted field is not closed</source>
        <translation>line %1: a quoted field is not closed</translation>
    </message>
</context>
<context>
    <name>DataIo</name>
    <message>
        <source>指定した系統のデータがありません...</source>
        <translation>There is no data for the route given...</translation>
    </message>
    <message>
        <source>指定した系統はデータの数が0(未登録)の可能性があります...</source>
        <translation>The route given may have no data (0 entries, not registered)...</translation>
    </message>
    <message>
        <source>指定した区間はデータの数よりも多いです...<byte value="xd"/>
  解決法：正しい区間を入力して下さい.</source>
        <translation>The section given is beyond the route&apos;s data...<byte value="xd"/>
  Remedy: enter a correct section.</translation>
    </message>
    <message>
        <source>指定した系統のデータの数が多すぎます...<byte value="xd"/>
  停留所は301までしか扱えません.</source>
        <translation>The route given has too many entries...<byte value="xd"/>
  Only up to 301 stops can be handled.</translation>
    </message>
    <message>
        <source>指定した系統のデータが途中で終わっています...<byte value="xd"/>
  ファイルが壊れている可能性があります.</source>
        <translation>The data of the route given ends too early...<byte value="xd"/>
  The file may be damaged.</translation>
    </message>
</context>
<context>
    <name>DegitSettingsDialog</name>
    <message>
        <source>0と空欄は表示しない</source>
        <translation>Do not show 0 and blanks</translation>
    </message>
    <message>
        <source>0と空欄を「0」で表示する</source>
        <translation>Show 0 and blanks as &quot;0&quot;</translation>
    </message>
    <message>
        <source>-1を「0」で表示し、0は表示しない</source>
        <translation>Show -1 as &quot;0&quot;, do not show 0</translation>
    </message>
    <message>
        <source>-1、0と空欄を「0」で表示する</source>
        <translation>Show -1, 0 and blanks as &quot;0&quot;</translation>
    </message>
    <message>
        <source>桁の設定</source>
        <translation>Digit settings</translation>
    </message>
    <message>
        <source>ゼロの表示</source>
        <translation>Zeros</translation>
    </message>
    <message>
        <source>桁数：</source>
        <translation>Digits:</translation>
    </message>
    <message>
        <source>左へずらす桁数：</source>
        <translation>Digits shifted to the left:</translation>
    </message>
    <message>
        <source>ゼロで埋める桁数：</source>
        <translation>Digits filled with zeros:</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>DialogCompanion</name>
    <message>
        <source>日付選択</source>
        <translation>Choose a date</translation>
    </message>
    <message>
        <source>ja_JP</source>
        <comment>the calendar&apos;s locale</comment>
        <translation>en_US</translation>
    </message>
</context>
<context>
    <name>DigitPage</name>
    <message>
        <source>デジタル部品の背景色と文字色（時計つきの場合はこの部分も同色となります）</source>
        <translation>Colours of the digit parts (a clock, where there is one, too)</translation>
    </message>
    <message>
        <source>背景色：</source>
        <translation>Background:</translation>
    </message>
    <message>
        <source>未発光時の文字色：</source>
        <translation>Unlit text colour:</translation>
    </message>
    <message>
        <source>発光時の文字色：</source>
        <translation>Lit text colour:</translation>
    </message>
    <message>
        <source>プレビュー</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>情報用数字の設定</source>
        <translation>Information digits</translation>
    </message>
    <message>
        <source>コマ目に表示する。</source>
        <translation>.</translation>
    </message>
    <message>
        <source>停留所の順番（区間・個数）を、</source>
        <translation>Show the stop&apos;s order (section, count) in cell</translation>
    </message>
    <message>
        <source>0から数える</source>
        <translation>Count from 0</translation>
    </message>
    <message>
        <source>整理券番号を、</source>
        <translation>Show the ticket number in cell</translation>
    </message>
    <message>
        <source>系統番号を、</source>
        <translation>Show the route number in cell</translation>
    </message>
    <message>
        <source>データの</source>
        <translation>Show the value of data column</translation>
    </message>
    <message>
        <source>列目の値を、</source>
        <translation>, in cell</translation>
    </message>
    <message>
        <source>デジタル数字の桁ずらし、ゼロ埋めの設定は各部品をダブルクリックして設定してください。また、これら情報用数字は運賃の表示よりも優先されます。</source>
        <translation>To shift the digits or fill them with zeros, double-click each digit part. These information digits take precedence over the fares.</translation>
    </message>
    <message>
        <source>デジタル部品の背景色</source>
        <translation>Background colour of the digit parts</translation>
    </message>
    <message>
        <source>デジタル部品の未発光時の文字色</source>
        <translation>Unlit text colour of the digit parts</translation>
    </message>
    <message>
        <source>デジタル部品の発光時の文字色</source>
        <translation>Lit text colour of the digit parts</translation>
    </message>
    <message>
        <source>停留所の順番を表示するコマ</source>
        <translation>Cell showing the stop&apos;s order</translation>
    </message>
    <message>
        <source>整理券番号を表示するコマ</source>
        <translation>Cell showing the ticket number</translation>
    </message>
    <message>
        <source>系統番号を表示するコマ</source>
        <translation>Cell showing the route number</translation>
    </message>
    <message>
        <source>データの値を表示するコマ</source>
        <translation>Cell showing the data value</translation>
    </message>
    <message>
        <source>表示するデータの列</source>
        <translation>Data column shown</translation>
    </message>
</context>
<context>
    <name>EditedRouteFiles</name>
    <message>
        <source>運賃データに停留所がありません</source>
        <translation>The fare data has no stops</translation>
    </message>
    <message>
        <source>運賃データの停留所が %1 を超えています</source>
        <translation>The fare data has more than %1 stops</translation>
    </message>
    <message>
        <source>運賃データが最後の停留所の前で終わっています</source>
        <translation>The fare data ends before the last stop</translation>
    </message>
    <message>
        <source>放送用データを読めません（3 項目の行：放送文, ステップ, 音）</source>
        <translation>Cannot read the broadcast data (lines of 3 fields: text, step, sound)</translation>
    </message>
    <message>
        <source>シフトJIS（コードページ932）で書けない文字があります</source>
        <translation>There are characters that Shift_JIS (code page 932) cannot write</translation>
    </message>
</context>
<context>
    <name>EspeakSynthesiser</name>
    <message>
        <source>espeak-ng のデータがありません</source>
        <translation>espeak-ng&apos;s data is missing</translation>
    </message>
    <message>
        <source>espeak-ng の日本語音声がありません</source>
        <translation>espeak-ng&apos;s Japanese voice is missing</translation>
    </message>
</context>
<context>
    <name>FareFile</name>
    <message>
        <source>%1 stops: a fare file holds at most %2</source>
        <translation>%1 stops: a fare file holds at most %2</translation>
    </message>
    <message>
        <source>stop %1: the name &quot;%2&quot; has characters that code page 932 cannot hold</source>
        <translation>stop %1: the name &quot;%2&quot; has characters that code page 932 cannot hold</translation>
    </message>
    <message>
        <source>stop %1: the name is longer than 65535 bytes</source>
        <translation>stop %1: the name is longer than 65535 bytes</translation>
    </message>
</context>
<context>
    <name>FeedMessages</name>
    <message>
        <source>運賃のデータがありません。運賃はすべて 0 になります</source>
        <translation>the feed has no fares: every fare is 0</translation>
    </message>
    <message>
        <source>\1「\2」の前後の空白を取り除きました</source>
        <translation>the \1 &quot;\2&quot; has white space around it: trimmed</translation>
    </message>
    <message>
        <source>「\2」の読み「\1」がかなではありません。放送では名前をそのまま読みます</source>
        <translation>the reading &quot;\1&quot; of &quot;\2&quot; is not in kana: the announcement reads the name as written</translation>
    </message>
    <message>
        <source>路線「\1」の \2 番目「\3」から \5 番目「\6」までの運賃がありません</source>
        <translation>no fare for route &quot;\1&quot; from stop \2 &quot;\3&quot; to stop \5 &quot;\6&quot;</translation>
    </message>
    <message>
        <source>路線「\1」の \2 番目「\3」から \4 番目「\5」までの運賃が複数あり（\6 円）、どれか分かりません</source>
        <translation>route &quot;\1&quot; from stop \2 &quot;\3&quot; to stop \4 &quot;\5&quot; has several fares (\6 yen) and the feed does not tell which one applies</translation>
    </message>
    <message>
        <source>運賃「\2」の金額「\1」が 0〜32767 の整数ではありません</source>
        <translation>price &quot;\1&quot; of fare &quot;\2&quot; is not a whole amount from 0 to 32767</translation>
    </message>
    <message>
        <source>運賃「\1」が fare_attributes.txt にありません</source>
        <translation>fare &quot;\1&quot; is not in fare_attributes.txt</translation>
    </message>
    <message>
        <source>\1「\2」に Shift_JIS（コードページ 932）で表せない文字（\3）があります</source>
        <translation>\1 &quot;\2&quot; has a character that code page 932 cannot hold (\3)</translation>
    </message>
    <message>
        <source>\1「\2」に制御文字（\3）があります</source>
        <translation>\1 &quot;\2&quot; has a control character (\3)</translation>
    </message>
    <message>
        <source>停留所「\1」が stops.txt にありません</source>
        <translation>stop &quot;\1&quot; is not in stops.txt</translation>
    </message>
    <message>
        <source>stop_sequence「\1」が整数ではありません</source>
        <translation>stop_sequence &quot;\1&quot; is not a whole number</translation>
    </message>
    <message>
        <source>便「\2」の stop_sequence \1 が 2 回あります</source>
        <translation>stop_sequence \1 is given twice for trip &quot;\2&quot;</translation>
    </message>
    <message>
        <source>「\1」は時刻（H:MM:SS）ではありません</source>
        <translation>&quot;\1&quot; is not a time H:MM:SS</translation>
    </message>
    <message>
        <source>便の最初の停留所に時刻がありません</source>
        <translation>the trip&apos;s first stop has no time</translation>
    </message>
    <message>
        <source>便の最後の停留所に時刻がありません</source>
        <translation>the trip&apos;s last stop has no time</translation>
    </message>
    <message>
        <source>時刻が前の停留所より前に戻っています</source>
        <translation>the time goes back from the stop before</translation>
    </message>
    <message>
        <source>便「\1」には \2 の停留所があります。表示器の運賃欄は整理券 1〜\3 番のため、\4〜\5 番は表示されません（運賃データには入ります）</source>
        <translation>trip &quot;\1&quot; has \2 stops: the panel has fare cells for tickets 1 to \3, so tickets \4 to \5 are not shown (the fare file holds them)</translation>
    </message>
    <message>
        <source>便「\1」には \2 の停留所があります。運賃データに入らない \3〜\4 番目の停留所は取り込みません</source>
        <translation>trip &quot;\1&quot; has \2 stops: stops \3 to \4, which a fare file cannot hold, are left out</translation>
    </message>
    <message>
        <source>便「\1」の停留所は \2 つです。系統には 2 つ以上必要です</source>
        <translation>trip &quot;\1&quot; has \2 stops: a route needs at least two</translation>
    </message>
    <message>
        <source>便「\1」がありません</source>
        <translation>there is no trip &quot;\1&quot;</translation>
    </message>
    <message>
        <source>zip ファイルの中にありません</source>
        <translation>not found in the zip</translation>
    </message>
    <message>
        <source>フォルダーの中にありません</source>
        <translation>not found in the feed folder</translation>
    </message>
    <message>
        <source>読める zip ファイルではありません</source>
        <translation>not a readable zip file</translation>
    </message>
    <message>
        <source>そのフォルダーまたは zip ファイルはありません</source>
        <translation>there is no such folder or zip file</translation>
    </message>
    <message>
        <source>見出し行に列 \1 がありません</source>
        <translation>the header has no column \1</translation>
    </message>
    <message>
        <source>ファイルが空です（見出し行がありません）</source>
        <translation>the file is empty: no header line</translation>
    </message>
    <message>
        <source>ファイルが大きすぎます（\1 バイト。読めるのは \2 バイトまでです）</source>
        <translation>the file is too large (\1 bytes; at most \2 bytes can be read)</translation>
    </message>
    <message>
        <source>ファイルが大きすぎます（読めるのは \1 バイトまでです）</source>
        <translation>the file is too large (at most \1 bytes can be read)</translation>
    </message>
    <message>
        <source>展開すると大きくなりすぎるため読みません</source>
        <translation>refused: it would grow too large when unpacked</translation>
    </message>
    <message>
        <source>zip ファイルが途中で切れています</source>
        <translation>the zip file is cut short</translation>
    </message>
    <message>
        <source>zip ファイルに複数のデータ（\1）があります。取り込むものを展開してから選んでください</source>
        <translation>the zip holds several feeds (\1): unpack it and choose the one to import</translation>
    </message>
    <message>
        <source>zip ファイルに「\1」が複数あります。最初のものを読みます</source>
        <translation>the zip holds &quot;\1&quot; more than once: the first one is read</translation>
    </message>
    <message>
        <source>通常のファイルではありません</source>
        <translation>not a regular file</translation>
    </message>
    <message>
        <source>置き換えの記録を書けません</source>
        <translation>the journal cannot be written</translation>
    </message>
    <message>
        <source>新しいファイルを置けません</source>
        <translation>the new file cannot be put in place</translation>
    </message>
    <message>
        <source>前のファイルを削除できません</source>
        <translation>the old file cannot be removed</translation>
    </message>
    <message>
        <source>リンク先に書き込めません</source>
        <translation>the link leads nowhere that can be written</translation>
    </message>
    <message>
        <source>リンク先が別の種類のファイルです</source>
        <translation>the link leads to a file of another kind</translation>
    </message>
    <message>
        <source>リンク先が通常のファイルではありません</source>
        <translation>the link leads to something other than a regular file</translation>
    </message>
    <message>
        <source>フォルダーを作れません</source>
        <translation>the folder cannot be made</translation>
    </message>
    <message>
        <source>前の時刻ファイルを削除できません</source>
        <translation>the old times file cannot be removed</translation>
    </message>
    <message>
        <source>中止しました</source>
        <translation>stopped</translation>
    </message>
    <message>
        <source>名前</source>
        <translation>name</translation>
    </message>
    <message>
        <source>読み</source>
        <translation>reading</translation>
    </message>
    <message>
        <source>行先</source>
        <translation>headsign</translation>
    </message>
    <message>
        <source>停留所 ID</source>
        <translation>stop id</translation>
    </message>
    <message>
        <source>。時刻は書き出しません</source>
        <translation>: the trip&apos;s times are not written</translation>
    </message>
    <message>
        <source>：</source>
        <translation>: </translation>
    </message>
    <message>
        <source>データに問題があります</source>
        <translation>the data has a problem</translation>
    </message>
    <message>
        <source>名前</source>
        <comment>after the</comment>
        <translation>the name</translation>
    </message>
    <message>
        <source>読み</source>
        <comment>after the</comment>
        <translation>the reading</translation>
    </message>
    <message>
        <source>行先</source>
        <comment>after the</comment>
        <translation>the headsign</translation>
    </message>
    <message>
        <source>停留所 ID</source>
        <comment>after the</comment>
        <translation>the stop id</translation>
    </message>
    <message>
        <source>%1 行目</source>
        <comment>several lines</comment>
        <translation>lines %1</translation>
    </message>
    <message>
        <source>%1 行目</source>
        <translation>line %1</translation>
    </message>
    <message>
        <source>%1 の %2 行目</source>
        <comment>several lines</comment>
        <translation>%1 lines %2</translation>
    </message>
    <message>
        <source>%1 の %2 行目</source>
        <translation>%1 line %2</translation>
    </message>
    <message>
        <source>便「\1」はのりば「\2」（\3）を \4 番目と \5 番目の 2 回通ります。始発と終点が同じです</source>
        <translation>trip &quot;\1&quot; passes pole &quot;\2&quot; (\3) twice, as stops \4 and \5: it ends where it starts</translation>
    </message>
    <message>
        <source>便「\1」はのりば「\2」（\3）を \4 番目と \5 番目の 2 回通ります。2 回の運賃は違います（\6 番目から \7 円と \8 円）</source>
        <translation>trip &quot;\1&quot; passes pole &quot;\2&quot; (\3) twice, as stops \4 and \5: the fares to the two visits differ (from stop \6: \7 and \8 yen)</translation>
    </message>
    <message>
        <source>便「\1」はのりば「\2」（\3）を \4 番目と \5 番目の 2 回通ります。前のどの停留所からも 2 回の運賃は同じです</source>
        <translation>trip &quot;\1&quot; passes pole &quot;\2&quot; (\3) twice, as stops \4 and \5: the fares to both visits are the same from every stop before them</translation>
    </message>
    <message>
        <source>便「\1」はのりば「\2」（\3）を \4 番目と \5 番目の 2 回通ります。その運賃は問題として挙げています</source>
        <translation>trip &quot;\1&quot; passes pole &quot;\2&quot; (\3) twice, as stops \4 and \5: its fares are listed as problems</translation>
    </message>
    <message>
        <source>路線「\1」の運賃の規則がありません。運賃はすべて 0 になります</source>
        <translation>route &quot;\1&quot; has no fare rules: every fare is 0</translation>
    </message>
    <message>
        <source>路線「\2」では、ほかに \1 組の停留所の間の運賃がありません</source>
        <translation>route &quot;\2&quot;: \1 more pairs of stops have no fare</translation>
    </message>
    <message>
        <source>路線「\2」では、ほかに \1 組の停留所の間の運賃が複数あります</source>
        <translation>route &quot;\2&quot;: \1 more pairs of stops have more than one fare</translation>
    </message>
    <message>
        <source>行先「\1」に読みがありません。放送ではそのまま読みます</source>
        <translation>the headsign &quot;\1&quot; has no reading: the announcement reads it as written</translation>
    </message>
    <message>
        <source>この行の項目は \1 個ですが、見出し行（\2 行目）は \3 個です</source>
        <translation>the row has \1 fields, but the header (line \2) has \3</translation>
    </message>
    <message>
        <source>zip ファイルに名前に NUL 文字のあるファイル（「\1」）があるため読みません</source>
        <translation>the zip holds a file whose name has a NUL character (&quot;\1&quot;): it is not read</translation>
    </message>
    <message>
        <source>ほか %1 か所</source>
        <translation> and %1 more</translation>
    </message>
    <message>
        <source>\1 バイトより長い項目があります</source>
        <translation>a field is longer than \1 bytes</translation>
    </message>
    <message>
        <source>引用符で始まる項目が閉じていません</source>
        <translation>a quoted field is not closed</translation>
    </message>
    <message>
        <source>CSV の書き方が正しくありません（引用符の後に余分な文字があります）</source>
        <translation>the CSV is not well formed (something follows a closing quote)</translation>
    </message>
    <message>
        <source>ファイルを読めません</source>
        <translation>the file cannot be read</translation>
    </message>
</context>
<context>
    <name>FileReplace</name>
    <message>
        <source>not a regular file</source>
        <translation>not a regular file</translation>
    </message>
    <message>
        <source>the link leads nowhere that can be written</source>
        <translation>the link leads nowhere that can be written</translation>
    </message>
    <message>
        <source>the link leads to something other than a regular file</source>
        <translation>the link leads to something other than a regular file</translation>
    </message>
    <message>
        <source>the link leads to a file of another kind</source>
        <translation>the link leads to a file of another kind</translation>
    </message>
</context>
<context>
    <name>FileSystem</name>
    <message>
        <source>ファイルが見つかりません。</source>
        <translation>The file is not found.</translation>
    </message>
    <message>
        <source>パスが見つかりません。</source>
        <translation>The path is not found.</translation>
    </message>
    <message>
        <source>アクセスが拒否されました。</source>
        <translation>Access is denied.</translation>
    </message>
    <message>
        <source>パス名が無効です。フォルダーはファイルとして読み込めません。</source>
        <translation>The path name is not valid. A folder cannot be read as a file.</translation>
    </message>
    <message>
        <source>デバイス I/O エラーです。</source>
        <translation>Device I/O error.</translation>
    </message>
    <message>
        <source>ファイル名が長すぎます。</source>
        <translation>The file name is too long.</translation>
    </message>
    <message>
        <source>開いているファイルが多すぎます。</source>
        <translation>Too many files are open.</translation>
    </message>
    <message>
        <source>メモリが不足しています。</source>
        <translation>Out of memory.</translation>
    </message>
    <message>
        <source>シンボリックリンクの階層が深すぎます。</source>
        <translation>Too many levels of symbolic links.</translation>
    </message>
    <message>
        <source>デバイスが利用できません。</source>
        <translation>The device is not available.</translation>
    </message>
    <message>
        <source>ファイルを読み込めません (エラー番号 %1)。</source>
        <translation>The file cannot be read (error number %1).</translation>
    </message>
    <message>
        <source>パス名が無効です。ファイル以外のものは読み込めません。</source>
        <translation>The path name is not valid. Only files can be read.</translation>
    </message>
    <message>
        <source>読み取り専用のファイルシステムです。</source>
        <translation>The file system is read-only.</translation>
    </message>
    <message>
        <source>ディスクに空きがありません。</source>
        <translation>There is no space left on the disk.</translation>
    </message>
</context>
<context>
    <name>FolderPage</name>
    <message>
        <source>運賃データ(*.hy3)のあるフォルダー：</source>
        <translation>Folder of the fare data (*.hy3):</translation>
    </message>
    <message>
        <source>放送用データ(*****Tp.csv)のあるフォルダー：</source>
        <translation>Folder of the broadcast data (*****Tp.csv):</translation>
    </message>
    <message>
        <source>上記運賃データの場所をエクスプローラで開く</source>
        <translation>Show the fare folder</translation>
    </message>
    <message>
        <source>上記放送用データの場所をエクスプローラで開く</source>
        <translation>Show the broadcast folder</translation>
    </message>
    <message>
        <source>GTFS-JP から取り込む…</source>
        <translation>Import from GTFS-JP…</translation>
    </message>
    <message>
        <source>運賃データ(*.hy3)のあるフォルダー</source>
        <translation>Folder of the fare data (*.hy3)</translation>
    </message>
    <message>
        <source>放送用データ(*****Tp.csv)のあるフォルダー</source>
        <translation>Folder of the broadcast data (*****Tp.csv)</translation>
    </message>
    <message>
        <source>を選択</source>
        <translation>: choose</translation>
    </message>
    <message>
        <source>システムに合わせる</source>
        <translation>The system&apos;s language</translation>
    </message>
    <message>
        <source>表示の言語：</source>
        <translation>Language:</translation>
    </message>
    <message>
        <source>表示の言語</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>（次に起動したときから）</source>
        <translation>(from the next start)</translation>
    </message>
    <message>
        <source>路線データの編集…</source>
        <translation>Edit route data…</translation>
    </message>
    <message>
        <source>路線データの編集</source>
        <translation>Edit route data</translation>
    </message>
    <message>
        <source>ブラウザーに表示を配信する</source>
        <translation>Serve the display to browsers</translation>
    </message>
    <message>
        <source>このコンピューターだけ</source>
        <translation>This computer only</translation>
    </message>
    <message>
        <source>ネットワークのすべての機器</source>
        <translation>Every device on the network</translation>
    </message>
    <message>
        <source>配信の相手</source>
        <translation>Who may watch</translation>
    </message>
    <message>
        <source>ポート：</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>起動ごとに新しく作る</source>
        <translation>Make a new one at every start</translation>
    </message>
    <message>
        <source>操作のトークン</source>
        <translation>Control token</translation>
    </message>
    <message>
        <source>トークン：</source>
        <translation>Token:</translation>
    </message>
    <message>
        <source>路線一覧…</source>
        <translation>Route list…</translation>
    </message>
    <message>
        <source>路線一覧</source>
        <translation>Route list</translation>
    </message>
    <message>
        <source>配信のポート</source>
        <translation>Serving port</translation>
    </message>
    <message>
        <source>同じネットワークのだれでも表示を見られます。操作にはトークンが要ります。</source>
        <translation>Anyone on the same network can watch the display. Control needs the token.</translation>
    </message>
</context>
<context>
    <name>GtfsImportDialog</name>
    <message>
        <source>GTFS-JP から取り込む</source>
        <translation>Import from GTFS-JP</translation>
    </message>
    <message>
        <source>時刻なし</source>
        <translation>no time</translation>
    </message>
    <message>
        <source>（</source>
        <translation> (</translation>
    </message>
    <message>
        <source>）</source>
        <translation>)</translation>
    </message>
    <message>
        <source>%1:%2 発（%3）</source>
        <translation>%1:%2 departure (%3)</translation>
    </message>
    <message>
        <source>この GTFS には運賃がありません。運賃 0 で取り込めます</source>
        <translation>This GTFS has no fares. It can be imported with fares of 0</translation>
    </message>
    <message>
        <source>GTFS-JP の zip ファイル(*.zip)</source>
        <translation>GTFS-JP zip file (*.zip)</translation>
    </message>
    <message>
        <source>フォルダー %1 は読み取り専用のため書き込めません。</source>
        <translation>The folder %1 is read-only and cannot be written.</translation>
    </message>
    <message>
        <source>設定... の「運賃データと放送用データ」で書き込めるフォルダーを選んでください。</source>
        <translation>Choose a folder that can be written on the &quot;Fare data and broadcast data&quot; page of 設定....</translation>
    </message>
    <message>
        <source>GTFS-JP の zip ファイルかフォルダーを選んでください。</source>
        <translation>Choose a GTFS-JP zip file or folder.</translation>
    </message>
    <message>
        <source>読み込みを中止しました。</source>
        <translation>Reading stopped.</translation>
    </message>
    <message>
        <source>取り込みを中止しました。</source>
        <translation>Import stopped.</translation>
    </message>
    <message>
        <source>zip ファイル...</source>
        <translation>Zip file...</translation>
    </message>
    <message>
        <source>フォルダー...</source>
        <translation>Folder...</translation>
    </message>
    <message>
        <source>読み込む</source>
        <translation>Read</translation>
    </message>
    <message>
        <source>GTFS-JP のデータ（zip ファイルまたはフォルダー）：</source>
        <translation>GTFS-JP data (zip file or folder):</translation>
    </message>
    <message>
        <source>進み具合</source>
        <translation>Progress</translation>
    </message>
    <message>
        <source>中止</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>路線：</source>
        <translation>Routes:</translation>
    </message>
    <message>
        <source>行先</source>
        <translation>Headsign</translation>
    </message>
    <message>
        <source>停留所数</source>
        <translation>Stops</translation>
    </message>
    <message>
        <source>始発</source>
        <translation>First stop</translation>
    </message>
    <message>
        <source>終着</source>
        <translation>Last stop</translation>
    </message>
    <message>
        <source>便数</source>
        <translation>Trips</translation>
    </message>
    <message>
        <source>運行パターン：</source>
        <translation>Trip patterns:</translation>
    </message>
    <message>
        <source>のりばの名前をそのまま使う（親停留所の名前にしない）</source>
        <translation>Use the poles&apos; own names (not their parent stations&apos; names)</translation>
    </message>
    <message>
        <source>系統番号：</source>
        <translation>Route number:</translation>
    </message>
    <message>
        <source>書き出し先</source>
        <translation>Write to</translation>
    </message>
    <message>
        <source>取り込みの問題：</source>
        <translation>Import problems:</translation>
    </message>
    <message>
        <source>取り込む</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>それでも書き出す</source>
        <translation>Write anyway</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>GTFS-JP の zip ファイルの選択</source>
        <translation>Choose a GTFS-JP zip file</translation>
    </message>
    <message>
        <source>GTFS-JP のフォルダーを選択してください</source>
        <translation>Choose a GTFS-JP folder</translation>
    </message>
    <message>
        <source>路線と運行パターンを読み込んでいます...</source>
        <translation>Reading the routes and trip patterns...</translation>
    </message>
    <message>
        <source>読み込めませんでした：</source>
        <translation>Could not read: </translation>
    </message>
    <message>
        <source>GTFS-JP のデータを読み込めませんでした。</source>
        <translation>The GTFS-JP data could not be read.</translation>
    </message>
    <message>
        <source>%1 路線を読み込みました。路線と運行パターンを選んでください。</source>
        <translation>%1 routes read. Choose a route and a trip pattern.</translation>
    </message>
    <message>
        <source>取り込んでいます...</source>
        <translation>Importing...</translation>
    </message>
    <message>
        <source>取り込めませんでした：</source>
        <translation>Could not import: </translation>
    </message>
    <message>
        <source>この運行パターンは取り込めませんでした。</source>
        <translation>This trip pattern could not be imported.</translation>
    </message>
    <message>
        <source>注意：</source>
        <translation>Note: </translation>
    </message>
    <message>
        <source>この GTFS には運賃がありません。運賃 0 で取り込みますか？</source>
        <translation>This GTFS has no fares. Import it with fares of 0?</translation>
    </message>
    <message>
        <source>書き出していません。「それでも書き出す」で運賃 0 のまま書き出せます。</source>
        <translation>Not written. &quot;Write anyway&quot; writes it with fares of 0.</translation>
    </message>
    <message>
        <source>問題が %1 件あるため、書き出していません。「それでも書き出す」で書き出せます（見つからない運賃は 0、使えない文字は「?」になります）。</source>
        <translation>Not written, since there are %1 problems. &quot;Write anyway&quot; writes it (fares not found become 0, characters that cannot be used become &quot;?&quot;).</translation>
    </message>
    <message>
        <source>書き出し先：</source>
        <translation>Write to: </translation>
    </message>
    <message>
        <source>書き出し先：運賃データ </source>
        <translation>Write to: fare data </translation>
    </message>
    <message>
        <source>、放送用データ </source>
        <translation>, broadcast data </translation>
    </message>
    <message>
        <source>系統 %1 の運賃データ（%2）はすでにあります。置き換えますか？</source>
        <translation>The fare data of route %1 (%2) is there already. Replace it?</translation>
    </message>
    <message>
        <source>書き出していません。</source>
        <translation>Not written.</translation>
    </message>
    <message>
        <source>書き出せませんでした：</source>
        <translation>Could not write: </translation>
    </message>
    <message>
        <source>書き出せませんでした。</source>
        <translation>Could not write.</translation>
    </message>
    <message>
        <source>系統 %1 を書き出しました（%2 停留所）。</source>
        <translation>Route %1 written (%2 stops).</translation>
    </message>
    <message>
        <source>系統 %1 を取り込みました。今すぐこの系統を設定しますか？</source>
        <translation>Route %1 imported. Set this route now?</translation>
    </message>
    <message>
        <source>（系統 %1 区間 1 でリセットします）</source>
        <translation>(resets with 系統 %1 区間 1)</translation>
    </message>
    <message>
        <source>状態</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>停留所名または路線名で探す</source>
        <translation>Find by stop or route name</translation>
    </message>
    <message>
        <source>路線の検索：</source>
        <translation>Find a route:</translation>
    </message>
    <message>
        <source>「%1」に合う路線はありません。</source>
        <translation>No route matches &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>「%1」に合う路線は %2 路線です。</source>
        <translation>%2 routes match &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>英語の放送も入れる（The next stop is …）</source>
        <translation>Add English announcements (The next stop is …)</translation>
    </message>
    <message>
        <source>英語の放送も入れる</source>
        <translation>Add English announcements</translation>
    </message>
    <message>
        <source>編集で開く</source>
        <translation>Open in the editor</translation>
    </message>
    <message>
        <source>一覧で表示</source>
        <translation>Show in the route list</translation>
    </message>
    <message>
        <source>空いている最初の番号、系統 %1 に書き出しました（%2 停留所）。</source>
        <translation>Written as route %1, the first free number (%2 stops).</translation>
    </message>
    <message>
        <source>系統 %1 を表示器に設定</source>
        <translation>Set route %1 on the panel</translation>
    </message>
    <message>
        <source>系統 %1 を編集で開く</source>
        <translation>Open route %1 in the editor</translation>
    </message>
    <message>
        <source>系統 %1 を一覧で表示</source>
        <translation>Show route %1 in the route list</translation>
    </message>
    <message>
        <source>放送文ごとに英語の文を加えます。名前は路線データの英語名、なければ読みのローマ字です。</source>
        <translation>Adds an English sentence to each announcement: the stop&apos;s English name from the feed, else its reading in Hepburn.</translation>
    </message>
    <message>
        <source>表示器に設定</source>
        <translation>Set on the panel</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>プロシージャの呼び出し、または引数が不正です。</source>
        <translation>Invalid procedure call or argument.</translation>
    </message>
</context>
<context>
    <name>IniIo</name>
    <message>
        <source>エラー Code:</source>
        <translation>Error code: </translation>
    </message>
    <message>
        <source><byte value="xd"/>
内容:</source>
        <translation><byte value="xd"/>
Details: </translation>
    </message>
    <message>
        <source>パス名が無効です。</source>
        <translation>The path name is not valid.</translation>
    </message>
    <message>
        <source>パスが見つかりません。</source>
        <translation>The path is not found.</translation>
    </message>
    <message>
        <source>書き込みできません。</source>
        <translation>Cannot write.</translation>
    </message>
    <message>
        <source><byte value="xd"/>
モジュール:mdlIniIo.LoadIni()</source>
        <translation><byte value="xd"/>
Module: mdlIniIo.LoadIni()</translation>
    </message>
</context>
<context>
    <name>KeyboardShortcuts</name>
    <message>
        <source>キー: </source>
        <translation>Keys: </translation>
    </message>
</context>
<context>
    <name>LateGtfsImport</name>
    <message>
        <source>GTFS-JP からの取り込みを開けません（%1）</source>
        <translation>Cannot open the GTFS-JP import (%1)</translation>
    </message>
</context>
<context>
    <name>LateModule</name>
    <message>
        <source>%1 に %2 がありません</source>
        <translation>%2 is not in %1</translation>
    </message>
    <message>
        <source>モジュールがありません</source>
        <translation>The module is missing</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>ミモザ盤Ver4</source>
        <translation>Mimosa Panel Ver4</translation>
    </message>
</context>
<context>
    <name>MixedScriptSynthesiser</name>
    <message>
        <source>英語の音声なし（%1）</source>
        <translation>No English voice (%1)</translation>
    </message>
</context>
<context>
    <name>OpenJTalkFiles</name>
    <message>
        <source> がありません</source>
        <translation> is missing</translation>
    </message>
</context>
<context>
    <name>OptionChoosers</name>
    <message>
        <source>フォルダーを選択してください</source>
        <translation>Choose a folder</translation>
    </message>
</context>
<context>
    <name>PanelPage</name>
    <message>
        <source>1,2,3... 70 （既定の表示）</source>
        <translation>1,2,3... 70 (the default)</translation>
    </message>
    <message>
        <source>「なし」、1,2... 69</source>
        <translation>&quot;なし&quot;, 1,2... 69</translation>
    </message>
    <message>
        <source>「なし」、2,3... 70</source>
        <translation>&quot;なし&quot;, 2,3... 70</translation>
    </message>
    <message>
        <source>「無券」、1,2... 69</source>
        <translation>&quot;無券&quot;, 1,2... 69</translation>
    </message>
    <message>
        <source>「無券」、2,3... 70</source>
        <translation>&quot;無券&quot;, 2,3... 70</translation>
    </message>
    <message>
        <source>「券なし」、1,2... 69</source>
        <translation>&quot;券なし&quot;, 1,2... 69</translation>
    </message>
    <message>
        <source>「券なし」、2,3... 70</source>
        <translation>&quot;券なし&quot;, 2,3... 70</translation>
    </message>
    <message>
        <source>「券無し」、1,2... 69</source>
        <translation>&quot;券無し&quot;, 1,2... 69</translation>
    </message>
    <message>
        <source>「券無し」、2,3... 70</source>
        <translation>&quot;券無し&quot;, 2,3... 70</translation>
    </message>
    <message>
        <source>(無地)、1,2... 69</source>
        <translation>(plain), 1,2... 69</translation>
    </message>
    <message>
        <source>(無地)、2,3... 70</source>
        <translation>(plain), 2,3... 70</translation>
    </message>
    <message>
        <source>ビットマップ(*.bmp)</source>
        <translation>Bitmap (*.bmp)</translation>
    </message>
    <message>
        <source>GIF画像(*.gif)</source>
        <translation>GIF picture (*.gif)</translation>
    </message>
    <message>
        <source>JPEG画像(*.jpg)</source>
        <translation>JPEG picture (*.jpg)</translation>
    </message>
    <message>
        <source>整理券番号自動表示機能を使用</source>
        <translation>Show the ticket numbers automatically</translation>
    </message>
    <message>
        <source>※ユーザーパネルに直接番号をデザインしている場合には上記チェックをOFFにしてください。</source>
        <translation>* If the numbers are designed into your own panel picture, clear the check above.</translation>
    </message>
    <message>
        <source>整理券番号のバックライトカラー(文字色)</source>
        <translation>Backlight colour of the ticket numbers (text colour)</translation>
    </message>
    <message>
        <source>：</source>
        <translation>: </translation>
    </message>
    <message>
        <source>整理券番号表示設定</source>
        <translation>Ticket-number style</translation>
    </message>
    <message>
        <source>数字が1桁の番号は頭に0を付け足す</source>
        <translation>Put a 0 before one-digit numbers</translation>
    </message>
    <message>
        <source>本体パネル</source>
        <translation>Panel</translation>
    </message>
    <message>
        <source>内蔵しているパネルを自動で割り当てる</source>
        <translation>Use the built-in panels for every state</translation>
    </message>
    <message>
        <source>個別に設定する</source>
        <translation>Set each state</translation>
    </message>
    <message>
        <source>バックライトOFF時の画像：</source>
        <translation>Picture at backlight OFF:</translation>
    </message>
    <message>
        <source>ON1の画像：</source>
        <translation>Picture at ON1:</translation>
    </message>
    <message>
        <source>ON2の画像：</source>
        <translation>Picture at ON2:</translation>
    </message>
    <message>
        <source>※ユーザーパネルには、現在の機種に対応の画像をご使用ください。大きいパネルの場合、はみ出た部分（右・下）が切り取られます。逆に小さいパネルの場合は左上から表示され、余白部分はグレーになりますのでご注意ください。</source>
        <translation>* Use a user panel picture made for the current model. A larger picture is cut off (right and bottom); a smaller one is shown from the top left, and the rest is grey.</translation>
    </message>
    <message>
        <source>内蔵</source>
        <translation>Built-in</translation>
    </message>
    <message>
        <source>ユーザーパネル</source>
        <translation>User panel</translation>
    </message>
    <message>
        <source>パネル画像の選択</source>
        <translation>Choose a panel picture</translation>
    </message>
    <message>
        <source>整理券番号の文字色 </source>
        <translation>Text colour of the ticket numbers, </translation>
    </message>
    <message>
        <source>%1の画像</source>
        <translation>Picture at %1</translation>
    </message>
    <message>
        <source>：内蔵</source>
        <translation>: built-in</translation>
    </message>
    <message>
        <source>：ユーザーパネル</source>
        <translation>: user panel</translation>
    </message>
    <message>
        <source>のファイル</source>
        <translation>: file</translation>
    </message>
    <message>
        <source>を選択</source>
        <translation>: choose</translation>
    </message>
</context>
<context>
    <name>PlgInfoLines</name>
    <message>
        <source>---&gt; 可能</source>
        <translation>---&gt; yes</translation>
    </message>
    <message>
        <source>---&gt; 不可</source>
        <translation>---&gt; no</translation>
    </message>
    <message>
        <source>日付の印字 </source>
        <translation>Prints the date </translation>
    </message>
    <message>
        <source>時刻の印字 </source>
        <translation>Prints the time </translation>
    </message>
    <message>
        <source>系統番号の印字 </source>
        <translation>Prints the route number </translation>
    </message>
    <message>
        <source>停名の印字 </source>
        <translation>Prints the stop name </translation>
    </message>
    <message>
        <source>バーコード印字 </source>
        <translation>Prints a bar code </translation>
    </message>
    <message>
        <source>バーコード本数 ---&gt; </source>
        <translation>Bar codes ---&gt; </translation>
    </message>
    <message>
        <source>バーコード系統方式 </source>
        <translation>Bar-code route scheme </translation>
    </message>
    <message>
        <source>---&gt; 連番式</source>
        <translation>---&gt; serial numbers</translation>
    </message>
    <message>
        <source>---&gt; 系統番号＋往復フラグ</source>
        <translation>---&gt; route number + return flag</translation>
    </message>
    <message>
        <source>設定可能な系統範囲 ---&gt; 1 ～ </source>
        <translation>Routes that can be set ---&gt; 1 to </translation>
    </message>
    <message>
        <source>停留所認識範囲 ---&gt; </source>
        <translation>Stops recognised ---&gt; </translation>
    </message>
    <message>
        <source> ～ </source>
        <translation> to </translation>
    </message>
    <message>
        <source>社名切り替え:</source>
        <translation>Company names switchable:</translation>
    </message>
</context>
<context>
    <name>ReadingDialog</name>
    <message>
        <source>停留所の読み</source>
        <translation>Reading of the stop</translation>
    </message>
    <message>
        <source>「%1」の読み</source>
        <translation>Reading of “%1”</translation>
    </message>
    <message>
        <source>「%1」の読み（ひらがな）：</source>
        <translation>Reading of “%1” (hiragana):</translation>
    </message>
    <message>
        <source>決定と取消</source>
        <translation>OK and Cancel</translation>
    </message>
    <message>
        <source>空のままにすると、音声が漢字の読みを推測します（違う読みになることがあります）。</source>
        <translation>Left empty, the voice guesses how the kanji read (it may guess wrong).</translation>
    </message>
    <message>
        <source>音声の読みです。違うときは直してください。</source>
        <translation>This is the voice&apos;s reading. Correct it where it is wrong.</translation>
    </message>
</context>
<context>
    <name>RecordedRun</name>
    <message>
        <source>%1: unknown video format; the file name ends in one of %2.</source>
        <translation>%1: unknown video format; the file name ends in one of %2.</translation>
    </message>
    <message>
        <source>%1: cannot be written (%2)</source>
        <translation>%1: cannot be written (%2)</translation>
    </message>
    <message>
        <source>%1 of video (%2 frames)</source>
        <translation>%1 of video (%2 frames)</translation>
    </message>
    <message>
        <source>%1 of video is longer than --max-length %2 (minutes); give a larger --max-length to record it.</source>
        <translation>%1 of video is longer than --max-length %2 (minutes); give a larger --max-length to record it.</translation>
    </message>
    <message>
        <source>the take reached --max-length %1 (minutes) and ends there.</source>
        <translation>the take reached --max-length %1 (minutes) and ends there.</translation>
    </message>
    <message>
        <source>recording needs its module (%1).</source>
        <translation>recording needs its module (%1).</translation>
    </message>
</context>
<context>
    <name>RouteChecks</name>
    <message>
        <source>「%1」はシフトJIS（コードページ932）で書けません</source>
        <translation>&quot;%1&quot; cannot be written in Shift_JIS (code page 932)</translation>
    </message>
    <message>
        <source>停留所が二つ以上要ります</source>
        <translation>At least two stops are needed</translation>
    </message>
    <message>
        <source>停留所名がありません</source>
        <translation>The stop has no name</translation>
    </message>
    <message>
        <source>整理券番号 %1 は -32768〜32767 にありません</source>
        <translation>Ticket number %1 is not within -32768 to 32767</translation>
    </message>
    <message>
        <source>整理券 %1 からの運賃 %2 は 0〜32767 の整数ではありません</source>
        <translation>The fare from ticket %1, %2, is not a whole number from 0 to 32767</translation>
    </message>
    <message>
        <source>放送文に改行があります</source>
        <translation>The announcement has a line break</translation>
    </message>
</context>
<context>
    <name>RouteCsv</name>
    <message>
        <source>no ticket number after the stop name</source>
        <translation>no ticket number after the stop name</translation>
    </message>
    <message>
        <source>ticket number &quot;%1&quot; is not a number from -32768 to 32767</source>
        <translation>ticket number &quot;%1&quot; is not a number from -32768 to 32767</translation>
    </message>
    <message>
        <source>%1 fares: a stop holds at most %2</source>
        <translation>%1 fares: a stop holds at most %2</translation>
    </message>
    <message>
        <source>fare %1 &quot;%2&quot; is not a number from -32768 to 32767</source>
        <translation>fare %1 &quot;%2&quot; is not a number from -32768 to 32767</translation>
    </message>
    <message>
        <source>more than %1 stops</source>
        <translation>more than %1 stops</translation>
    </message>
</context>
<context>
    <name>RouteEditorWindow</name>
    <message>
        <source>路線データの編集</source>
        <translation>Edit route data</translation>
    </message>
    <message>
        <source>停留所と運賃の表</source>
        <translation>Stops and fares</translation>
    </message>
    <message>
        <source>放送文の表</source>
        <translation>Announcements</translation>
    </message>
    <message>
        <source>保存の前に直すところ</source>
        <translation>To fix before saving</translation>
    </message>
    <message>
        <source>▶ の列をクリックすると、その行を本体の音声と調整で読み上げます。右端は音声の読みです。</source>
        <translation>Click the ▶ column to hear that row with the program&apos;s voice and its adjustment. At the right end is the voice&apos;s reading.</translation>
    </message>
    <message>
        <source>読み上げの説明</source>
        <translation>About listening</translation>
    </message>
    <message>
        <source>表の区切り</source>
        <translation>Table divider</translation>
    </message>
    <message>
        <source>停留所と運賃（行 r は整理券 1〜r−1 からの運賃。赤い線：表示器は 70 まで、運賃ファイルは 150 まで）</source>
        <translation>Stops and fares (row r holds the fares from tickets 1 to r−1; red lines: the display shows up to 70, a fare file holds up to 150)</translation>
    </message>
    <message>
        <source>放送</source>
        <translation>Announcements</translation>
    </message>
    <message>
        <source>確認</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>別の系統として保存…</source>
        <translation>Save as another route…</translation>
    </message>
    <message>
        <source>別の系統として保存</source>
        <translation>Save as another route</translation>
    </message>
    <message>
        <source>系統番号：</source>
        <translation>Route number:</translation>
    </message>
    <message>
        <source>運賃表 CSV を読み込む…</source>
        <translation>Read a fare table CSV…</translation>
    </message>
    <message>
        <source>放送文 CSV を読み込む…</source>
        <translation>Read an announcements CSV…</translation>
    </message>
    <message>
        <source>運賃表 CSV に書き出す…</source>
        <translation>Write a fare table CSV…</translation>
    </message>
    <message>
        <source>放送文 CSV に書き出す…</source>
        <translation>Write an announcements CSV…</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>元に戻す</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>やり直し</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>行を挿入</source>
        <translation>Insert row</translation>
    </message>
    <message>
        <source>行を末尾に追加</source>
        <translation>Add row at the end</translation>
    </message>
    <message>
        <source>行を削除</source>
        <translation>Delete row</translation>
    </message>
    <message>
        <source>行を上へ</source>
        <translation>Move row up</translation>
    </message>
    <message>
        <source>行を下へ</source>
        <translation>Move row down</translation>
    </message>
    <message>
        <source>表計算から貼り付け</source>
        <translation>Paste from a spreadsheet</translation>
    </message>
    <message>
        <source>規則で埋める…</source>
        <translation>Fill by rule…</translation>
    </message>
    <message>
        <source>停留所から作る</source>
        <translation>Make from the stops</translation>
    </message>
    <message>
        <source>表示で確認</source>
        <translation>Check on the display</translation>
    </message>
    <message>
        <source>▶ 聞く</source>
        <translation>▶ Listen</translation>
    </message>
    <message>
        <source>ファイル</source>
        <translation>File</translation>
    </message>
    <message>
        <source>編集</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>道具</source>
        <translation>Tools</translation>
    </message>
    <message>
        <source>メニュー</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>状態</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>系統 %1 のデータを読めません。空の路線から始めます。
%2</source>
        <translation>The data of route %1 cannot be read. Starting from an empty route.
%2</translation>
    </message>
    <message>
        <source>系統 %1 はまだありません：新しい路線です</source>
        <translation>Route %1 does not exist yet: a new route</translation>
    </message>
    <message>
        <source>路線データの編集 — 系統 %1</source>
        <translation>Edit route data — route %1</translation>
    </message>
    <message>
        <source>停留所</source>
        <translation>Stops</translation>
    </message>
    <message>
        <source>%1：%2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 %2 行：%3</source>
        <translation>%1 line %2: %3</translation>
    </message>
    <message>
        <source>直すところはありません</source>
        <translation>Nothing to fix</translation>
    </message>
    <message>
        <source>保存できません。下の「確認」の一覧を直してください（クリックでそのセルへ）。</source>
        <translation>Cannot save. Fix the list under &quot;Check&quot; (click to go to the cell).</translation>
    </message>
    <message>
        <source>系統 %1 のデータはすでにあります。置き換えますか？（元のファイルは .bak に残します）</source>
        <translation>The data of route %1 is there already. Replace it? (The old files are kept as .bak)</translation>
    </message>
    <message>
        <source>保存できませんでした。ファイルは元のままです。
%1</source>
        <translation>Could not save. The files are as they were.
%1</translation>
    </message>
    <message>
        <source>保存しました：%1</source>
        <translation>Saved: %1</translation>
    </message>
    <message>
        <source>規則で埋める</source>
        <translation>Fill by rule</translation>
    </message>
    <message>
        <source> 円</source>
        <translation> yen</translation>
    </message>
    <message>
        <source>初乗り運賃</source>
        <translation>Base fare</translation>
    </message>
    <message>
        <source>一停留所ごとの加算</source>
        <translation>Added per stop</translation>
    </message>
    <message>
        <source>選んだセルだけ（外すと空のセルすべて）</source>
        <translation>Only the selected cells (cleared: every empty cell)</translation>
    </message>
    <message>
        <source>選んだセルだけ</source>
        <translation>Only the selected cells</translation>
    </message>
    <message>
        <source>初乗り（一停留所）：</source>
        <translation>Base fare (one stop):</translation>
    </message>
    <message>
        <source>一停留所ごとに：</source>
        <translation>Per stop:</translation>
    </message>
    <message>
        <source>運賃は 10 円単位に切り上げます。</source>
        <translation>Fares are rounded up to 10 yen.</translation>
    </message>
    <message>
        <source>決定と取消</source>
        <translation>OK and Cancel</translation>
    </message>
    <message>
        <source>停留所が二つ以上要ります</source>
        <translation>At least two stops are needed</translation>
    </message>
    <message>
        <source>今の放送文を置き換えますか？</source>
        <translation>Replace the announcements there are now?</translation>
    </message>
    <message>
        <source>次は、終点、%1です。</source>
        <translation>次は、終点、%1です。</translation>
    </message>
    <message>
        <source>次は、%1です。</source>
        <translation>次は、%1です。</translation>
    </message>
    <message>
        <source>このバスは、%1ゆきです。</source>
        <translation>このバスは、%1ゆきです。</translation>
    </message>
    <message>
        <source>表示できません。下の「確認」の一覧を直してください。</source>
        <translation>Cannot show it. Fix the list under &quot;Check&quot;.</translation>
    </message>
    <message>
        <source>一時ファイルを書けません。
%1</source>
        <translation>Cannot write a temporary file.
%1</translation>
    </message>
    <message>
        <source>運賃表 CSV の読み込み</source>
        <translation>Read a fare table CSV</translation>
    </message>
    <message>
        <source>運賃表 CSV を読めません。表は元のままです。
%1</source>
        <translation>Cannot read the fare table CSV. The table is as it was.
%1</translation>
    </message>
    <message>
        <source>放送文 CSV の読み込み</source>
        <translation>Read an announcements CSV</translation>
    </message>
    <message>
        <source>放送文 CSV を読めません。表は元のままです。
%1</source>
        <translation>Cannot read the announcements CSV. The table is as it was.
%1</translation>
    </message>
    <message>
        <source>運賃表 CSV を読み込む</source>
        <translation>Read a fare table CSV</translation>
    </message>
    <message>
        <source>放送文 CSV を読み込む</source>
        <translation>Read an announcements CSV</translation>
    </message>
    <message>
        <source>CSV (*.csv);;すべて (*)</source>
        <translation>CSV (*.csv);;All files (*)</translation>
    </message>
    <message>
        <source>CSV UTF-8 (*.csv)</source>
        <translation>CSV UTF-8 (*.csv)</translation>
    </message>
    <message>
        <source>CSV シフトJIS (*.csv)</source>
        <translation>CSV Shift_JIS (*.csv)</translation>
    </message>
    <message>
        <source>運賃表 CSV に書き出す</source>
        <translation>Write a fare table CSV</translation>
    </message>
    <message>
        <source>放送文 CSV に書き出す</source>
        <translation>Write an announcements CSV</translation>
    </message>
    <message>
        <source>書き出せませんでした。
%1</source>
        <translation>Could not write.
%1</translation>
    </message>
    <message>
        <source>書き出しました：%1</source>
        <translation>Written: %1</translation>
    </message>
    <message>
        <source>系統 %1 の変更を保存しますか？</source>
        <translation>Save the changes of route %1?</translation>
    </message>
    <message>
        <source>ヘルプ</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>この路線の出所…</source>
        <translation>Where this route came from…</translation>
    </message>
    <message>
        <source>クレジット…</source>
        <translation>Credits…</translation>
    </message>
    <message>
        <source>路線の出所</source>
        <translation>Where the route came from</translation>
    </message>
    <message>
        <source>出所：%1</source>
        <translation>Source: %1</translation>
    </message>
    <message>
        <source>記録なし</source>
        <translation>not recorded</translation>
    </message>
    <message>
        <source>系統 %1</source>
        <translation>Route %1</translation>
    </message>
    <message>
        <source>読み込み中：%1</source>
        <translation>Reading: %1</translation>
    </message>
    <message>
        <source>開く（路線一覧）…</source>
        <translation>Open (route list)…</translation>
    </message>
    <message>
        <source>新規</source>
        <translation>New</translation>
    </message>
    <message>
        <source>路線データの編集の手引き</source>
        <translation>Route editor guide</translation>
    </message>
    <message>
        <source>新しい路線：系統 %1（空いている最初の番号）</source>
        <translation>New route: route %1 (the first free number)</translation>
    </message>
    <message>
        <source>読み上げ：%1</source>
        <translation>Heard as: %1</translation>
    </message>
</context>
<context>
    <name>RouteListModel</name>
    <message>
        <source>（読めません）</source>
        <translation>(cannot be read)</translation>
    </message>
    <message>
        <source>（運賃データなし）</source>
        <translation>(no fare data)</translation>
    </message>
    <message>
        <source>%1 → %2</source>
        <translation>%1 → %2</translation>
    </message>
    <message>
        <source>あり</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>なし</source>
        <translation>no</translation>
    </message>
    <message>
        <source>%1 から %2 まで</source>
        <translation>from %1 to %2</translation>
    </message>
    <message>
        <source>放送あり</source>
        <translation>announcements: yes</translation>
    </message>
    <message>
        <source>放送なし</source>
        <translation>announcements: no</translation>
    </message>
    <message>
        <source>時刻あり</source>
        <translation>times: yes</translation>
    </message>
    <message>
        <source>時刻なし</source>
        <translation>times: no</translation>
    </message>
    <message>
        <source>系統</source>
        <translation>Route</translation>
    </message>
    <message>
        <source>始発 → 終点</source>
        <translation>First → last stop</translation>
    </message>
    <message>
        <source>停留所数</source>
        <translation>Stops</translation>
    </message>
    <message>
        <source>放送</source>
        <translation>Announcements</translation>
    </message>
    <message>
        <source>時刻</source>
        <translation>Times</translation>
    </message>
    <message>
        <source>出どころ</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>更新日時</source>
        <translation>Changed</translation>
    </message>
</context>
<context>
    <name>RouteListWindow</name>
    <message>
        <source>路線一覧</source>
        <translation>Route list</translation>
    </message>
    <message>
        <source>運賃表 CSV に書き出す</source>
        <translation>Export the fare table CSV</translation>
    </message>
    <message>
        <source>CSV (*.csv)</source>
        <translation>CSV (*.csv)</translation>
    </message>
    <message>
        <source>停留所名か読みで探す</source>
        <translation>Search by a stop&apos;s name or reading</translation>
    </message>
    <message>
        <source>検索(&amp;F)：</source>
        <translation>&amp;Find:</translation>
    </message>
    <message>
        <source>路線の表</source>
        <translation>Routes</translation>
    </message>
    <message>
        <source>表と路線図の区切り</source>
        <translation>Divider between the table and the strip</translation>
    </message>
    <message>
        <source>表示器に設定</source>
        <translation>Set on the panel</translation>
    </message>
    <message>
        <source>編集で開く</source>
        <translation>Open in the editor</translation>
    </message>
    <message>
        <source>複製</source>
        <translation>Duplicate</translation>
    </message>
    <message>
        <source>CSV に書き出す…</source>
        <translation>Export CSV…</translation>
    </message>
    <message>
        <source>ごみ箱へ</source>
        <translation>Move to trash</translation>
    </message>
    <message>
        <source>元に戻す</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>系統 N 区間 1 リセットと同じです（Enter）</source>
        <translation>The same as 系統 N 区間 1 リセット (Enter)</translation>
    </message>
    <message>
        <source>状態</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>読んでいます…</source>
        <translation>Reading…</translation>
    </message>
    <message>
        <source>路線がありません。「GTFS-JP から取り込む…」か路線データの編集で作れます。</source>
        <translation>There are no routes. Make one with “Import from GTFS-JP…” or the route editor.</translation>
    </message>
    <message>
        <source>路線 %1 件</source>
        <translation>%1 routes</translation>
    </message>
    <message>
        <source>系統 %1 を区間 1 で設定しました</source>
        <translation>Route %1 set from section 1</translation>
    </message>
    <message>
        <source>複製できませんでした。
%1: %2</source>
        <translation>Cannot duplicate.
%1: %2</translation>
    </message>
    <message>
        <source>複製できませんでした。
%1</source>
        <translation>Cannot duplicate.
%1</translation>
    </message>
    <message>
        <source>系統 %1 を系統 %2 に複製しました</source>
        <translation>Route %1 duplicated as route %2</translation>
    </message>
    <message>
        <source>書き出せませんでした。
%1</source>
        <translation>Cannot export.
%1</translation>
    </message>
    <message>
        <source>書き出しました：%1</source>
        <translation>Exported: %1</translation>
    </message>
    <message>
        <source>書き出しました：%1、%2</source>
        <translation>Exported: %1, %2</translation>
    </message>
    <message>
        <source>ごみ箱に移せませんでした。路線は元のままです。
%1</source>
        <translation>Cannot move to the trash. The route is as it was.
%1</translation>
    </message>
    <message>
        <source>系統 %1 をごみ箱に移しました（元に戻す：Ctrl+Z）</source>
        <translation>Route %1 moved to the trash (undo: Ctrl+Z)</translation>
    </message>
    <message>
        <source>系統 %1 は新しく作られています。戻せません。</source>
        <translation>Route %1 has been made again meanwhile: it cannot be brought back.</translation>
    </message>
    <message>
        <source>ごみ箱から戻せませんでした。
%1</source>
        <translation>Cannot bring it back from the trash.
%1</translation>
    </message>
    <message>
        <source>系統 %1 を戻しました</source>
        <translation>Route %1 brought back</translation>
    </message>
</context>
<context>
    <name>RouteSource</name>
    <message>
        <source>編集</source>
        <translation>Edited</translation>
    </message>
    <message>
        <source>サンプル</source>
        <translation>Sample</translation>
    </message>
</context>
<context>
    <name>RouteSourceLines</name>
    <message>
        <source>GTFS-JP から取り込み</source>
        <translation>imported from GTFS-JP</translation>
    </message>
    <message>
        <source>路線データの編集で作成</source>
        <translation>made in the route editor</translation>
    </message>
    <message>
        <source>サンプル</source>
        <translation>sample</translation>
    </message>
    <message>
        <source>出所: %1</source>
        <translation>source: %1</translation>
    </message>
    <message>
        <source>発行者: %1</source>
        <translation>publisher: %1</translation>
    </message>
    <message>
        <source>路線: %1</source>
        <translation>route: %1</translation>
    </message>
    <message>
        <source>フィード: %1</source>
        <translation>feed: %1</translation>
    </message>
    <message>
        <source>フィードの版: %1</source>
        <translation>feed version: %1</translation>
    </message>
    <message>
        <source>ライセンス: %1</source>
        <translation>licence: %1</translation>
    </message>
    <message>
        <source>編集日: %1</source>
        <translation>edited: %1</translation>
    </message>
    <message>
        <source>取り込み日: %1</source>
        <translation>imported: %1</translation>
    </message>
    <message>
        <source>出所: 記録なし</source>
        <translation>source: not recorded</translation>
    </message>
</context>
<context>
    <name>RouteStripPanel</name>
    <message>
        <source>路線図</source>
        <translation>Route strip</translation>
    </message>
    <message>
        <source>SVG に書き出す…</source>
        <translation>Export SVG…</translation>
    </message>
    <message>
        <source>PNG に書き出す…</source>
        <translation>Export PNG…</translation>
    </message>
    <message>
        <source>印刷…</source>
        <translation>Print…</translation>
    </message>
    <message>
        <source>路線図を SVG に書き出す</source>
        <translation>Export the route strip as SVG</translation>
    </message>
    <message>
        <source>路線図を PNG に書き出す</source>
        <translation>Export the route strip as PNG</translation>
    </message>
    <message>
        <source>路線図を印刷</source>
        <translation>Print the route strip</translation>
    </message>
    <message>
        <source>路線図：</source>
        <translation>Route strip:</translation>
    </message>
    <message>
        <source>路線図を書き出す</source>
        <translation>Export the route strip</translation>
    </message>
    <message>
        <source>表示中：%1</source>
        <translation>On the panel: %1</translation>
    </message>
    <message>
        <source>路線図を書き出せませんでした。
%1</source>
        <translation>Cannot export the route strip.
%1</translation>
    </message>
    <message>
        <source>SVG (*.svg)</source>
        <translation>SVG (*.svg)</translation>
    </message>
    <message>
        <source>PNG (*.png)</source>
        <translation>PNG (*.png)</translation>
    </message>
</context>
<context>
    <name>RouteTool</name>
    <message>
        <source>--lang takes ja or en, not &quot;%1&quot;</source>
        <translation>--lang takes ja or en, not &quot;%1&quot;</translation>
    </message>
    <message>
        <source>gtfs needs a command: routes or import</source>
        <translation>gtfs needs a command: routes or import</translation>
    </message>
    <message>
        <source>gtfs routes takes one feed folder or zip</source>
        <translation>gtfs routes takes one feed folder or zip</translation>
    </message>
    <message>
        <source>unknown gtfs command &quot;%1&quot;</source>
        <translation>unknown gtfs command &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--trip needs one trip id</source>
        <translation>--trip needs one trip id</translation>
    </message>
    <message>
        <source>--route-no needs one route number</source>
        <translation>--route-no needs one route number</translation>
    </message>
    <message>
        <source>--out needs one folder</source>
        <translation>--out needs one folder</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;</source>
        <translation>unexpected argument &quot;%1&quot;</translation>
    </message>
    <message>
        <source>gtfs import needs FEED, --trip, --route-no and --out</source>
        <translation>gtfs import needs FEED, --trip, --route-no and --out</translation>
    </message>
    <message>
        <source>--route-no &quot;%1&quot; is not a route number from 1 to 99999</source>
        <translation>--route-no &quot;%1&quot; is not a route number from 1 to 99999</translation>
    </message>
    <message>
        <source>routetool: %1; see --help</source>
        <translation>routetool: %1; see --help</translation>
    </message>
    <message>
        <source>no command</source>
        <translation>no command</translation>
    </message>
    <message>
        <source>%1 takes an input and an output file</source>
        <translation>%1 takes an input and an output file</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>unknown command &quot;%1&quot;</translation>
    </message>
    <message>
        <source>tape takes csv2tp or tp2csv with an input and an output file, or pronounce</source>
        <translation>tape takes csv2tp or tp2csv with an input and an output file, or pronounce</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <translation>warning: %1</translation>
    </message>
    <message>
        <source>routetool: 1 fault in the feed: nothing written (--keep-going writes it anyway, a missing fare as 0)</source>
        <translation>routetool: 1 fault in the feed: nothing written (--keep-going writes it anyway, a missing fare as 0)</translation>
    </message>
    <message>
        <source>routetool: %1 faults in the feed: nothing written (--keep-going writes it anyway, a missing fare as 0)</source>
        <translation>routetool: %1 faults in the feed: nothing written (--keep-going writes it anyway, a missing fare as 0)</translation>
    </message>
    <message>
        <source>wrote %1 (%2 stops), %3 (%4 announcements)</source>
        <translation>wrote %1 (%2 stops), %3 (%4 announcements)</translation>
    </message>
    <message>
        <source> and %1 (stop times)</source>
        <translation> and %1 (stop times)</translation>
    </message>
    <message>
        <source> with 1 fault listed</source>
        <translation> with 1 fault listed</translation>
    </message>
    <message>
        <source> with %1 faults listed</source>
        <translation> with %1 faults listed</translation>
    </message>
    <message>
        <source>these words, or the tool&apos;s version</source>
        <translation>these words, or the tool&apos;s version</translation>
    </message>
    <message>
        <source>these messages in Japanese or English</source>
        <translation>these messages in Japanese or English</translation>
    </message>
    <message>
        <source>fare table CSV (name, ticket number, fares 1..n) to a fare file</source>
        <translation>fare table CSV (name, ticket number, fares 1..n) to a fare file</translation>
    </message>
    <message>
        <source>fare file to a fare table CSV (UTF-8)</source>
        <translation>fare file to a fare table CSV (UTF-8)</translation>
    </message>
    <message>
        <source>the feed&apos;s routes and the stop patterns of their trips</source>
        <translation>the feed&apos;s routes and the stop patterns of their trips</translation>
    </message>
    <message>
        <source>usage:</source>
        <translation>usage:</translation>
    </message>
    <message>
        <source>FEED is a feed folder or the operator&apos;s .zip (the feed at its top or in one folder)
exit codes: 0 done, 2 bad arguments, 3 an input cannot be read, 4 the data has faults (listed),
            5 an output cannot be written
</source>
        <translation>FEED is a feed folder or the operator&apos;s .zip (the feed at its top or in one folder)
exit codes: 0 done, 2 bad arguments, 3 an input cannot be read, 4 the data has faults (listed),
            5 an output cannot be written
</translation>
    </message>
    <message>
        <source>announcements CSV (UTF-8: text, step flag, sound flag)
to a broadcast data file (code page 932)</source>
        <translation>announcements CSV (UTF-8: text, step flag, sound flag)
to a broadcast data file (code page 932)</translation>
    </message>
    <message>
        <source>broadcast data file to an announcements CSV (UTF-8)</source>
        <translation>broadcast data file to an announcements CSV (UTF-8)</translation>
    </message>
    <message>
        <source>what the voice speaks, in katakana, one line each</source>
        <translation>what the voice speaks, in katakana, one line each</translation>
    </message>
    <message>
        <source>the same for standard input, one announcement a line</source>
        <translation>the same for standard input, one announcement a line</translation>
    </message>
    <message>
        <source>the same for a broadcast data file</source>
        <translation>the same for a broadcast data file</translation>
    </message>
    <message>
        <source>broadcast data (the same exit codes):</source>
        <translation>broadcast data (the same exit codes):</translation>
    </message>
    <message>
        <source>routetool: standard output: %1</source>
        <translation>routetool: standard output: %1</translation>
    </message>
    <message>
        <source>%1 bytes: larger than the %2 bytes an input may have</source>
        <translation>%1 bytes: larger than the %2 bytes an input may have</translation>
    </message>
    <message>
        <source>voice: Open JTalk (dictionary %1)</source>
        <translation>voice: Open JTalk (dictionary %1)</translation>
    </message>
    <message>
        <source>voice: espeak-ng (Open JTalk: %1)</source>
        <translation>voice: espeak-ng (Open JTalk: %1)</translation>
    </message>
    <message>
        <source>no stop lines: a fare file needs at least one stop</source>
        <translation>no stop lines: a fare file needs at least one stop</translation>
    </message>
    <message>
        <source>the fare file holds no stops</source>
        <translation>the fare file holds no stops</translation>
    </message>
    <message>
        <source>the fare file counts more than %1 stops</source>
        <translation>the fare file counts more than %1 stops</translation>
    </message>
    <message>
        <source>the fare file ends before its last stop record</source>
        <translation>the fare file ends before its last stop record</translation>
    </message>
    <message>
        <source>not a fare file with stops</source>
        <translation>not a fare file with stops</translation>
    </message>
    <message>
        <source>%1 stops, %2 → %3</source>
        <translation>%1 stops, %2 → %3</translation>
    </message>
    <message>
        <source>version %1</source>
        <translation>version %1</translation>
    </message>
    <message>
        <source>source: %1 (feed %2, imported %3), kept in %4</source>
        <translation>source: %1 (feed %2, imported %3), kept in %4</translation>
    </message>
    <message>
        <source>publisher unknown</source>
        <translation>publisher unknown</translation>
    </message>
    <message>
        <source>note: the feed names no licence; ask its publisher on what terms it may be shown</source>
        <translation>note: the feed names no licence; ask its publisher on what terms it may be shown</translation>
    </message>
    <message>
        <source>an output file given as - is standard output
</source>
        <translation>an output file given as - is standard output
</translation>
    </message>
    <message>
        <source>info takes one fare file</source>
        <translation>info takes one fare file</translation>
    </message>
    <message>
        <source>no announcement lines: a broadcast file needs at least one</source>
        <translation>no announcement lines: a broadcast file needs at least one</translation>
    </message>
    <message>
        <source>the broadcast file holds no announcements</source>
        <translation>the broadcast file holds no announcements</translation>
    </message>
    <message>
        <source>routetool: standard input: %1</source>
        <translation>routetool: standard input: %1</translation>
    </message>
    <message>
        <source>routetool: standard input is not UTF-8</source>
        <translation>routetool: standard input is not UTF-8</translation>
    </message>
    <message>
        <source>routetool: announcement %1: the voice reads nothing in it (no word, kana or figure it can say)</source>
        <translation>routetool: announcement %1: the voice reads nothing in it (no word, kana or figure it can say)</translation>
    </message>
    <message>
        <source>writes DIR/N.hy3, DIR/Ntp.csv, DIR/Ntimes.csv and
DIR/Nsource.json (where the route came from) for the trip;
faults of the feed stop it unless --keep-going (a missing fare is
then 0); --pole-names keeps the poles&apos; own names, not their
stations&apos;</source>
        <translation>writes DIR/N.hy3, DIR/Ntp.csv, DIR/Ntimes.csv and
DIR/Nsource.json (where the route came from) for the trip;
faults of the feed stop it unless --keep-going (a missing fare is
then 0); --pole-names keeps the poles&apos; own names, not their
stations&apos;</translation>
    </message>
    <message>
        <source>each announcement in English too (&quot;The next stop is NAME.&quot;):
the feed&apos;s English names, else the readings in Hepburn</source>
        <translation>each announcement in English too (&quot;The next stop is NAME.&quot;):
the feed&apos;s English names, else the readings in Hepburn</translation>
    </message>
    <message>
        <source>the route&apos;s stops and where it came from (Nsource.json)</source>
        <translation>the route&apos;s stops and where it came from (Nsource.json)</translation>
    </message>
</context>
<context>
    <name>Scene</name>
    <message>
        <source>not a regular file: a scene is read from a file</source>
        <translation>not a regular file: a scene is read from a file</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>no such file</translation>
    </message>
    <message>
        <source>larger than %1 bytes: too large for a scene</source>
        <translation>larger than %1 bytes: too large for a scene</translation>
    </message>
</context>
<context>
    <name>SeirikenPlugin</name>
    <message>
        <source>「%1」</source>
        <translation>&quot;%1&quot;</translation>
    </message>
    <message>
        <source>この行は読めません</source>
        <translation>this line cannot be read</translation>
    </message>
    <message>
        <source>先頭に「4SP=1」の行がありません</source>
        <translation>there is no &quot;4SP=1&quot; line at the top</translation>
    </message>
    <message>
        <source>[Ticket] に Width と Height がありません</source>
        <translation>[Ticket] has no Width and Height</translation>
    </message>
    <message>
        <source>%1の値%2は使えません</source>
        <translation>%1 cannot take the value %2</translation>
    </message>
    <message>
        <source>「キー=値」の形ではありません</source>
        <translation>not in the form &quot;key=value&quot;</translation>
    </message>
    <message>
        <source>先頭の行が「4SP=1」ではありません</source>
        <translation>the first line is not &quot;4SP=1&quot;</translation>
    </message>
    <message>
        <source>セクションの外のキー%1です</source>
        <translation>key %1 is outside any section</translation>
    </message>
    <message>
        <source>セクション名が「]」で閉じていません</source>
        <translation>the section name is not closed by &quot;]&quot;</translation>
    </message>
    <message>
        <source>[Ticket] が二つあります</source>
        <translation>there are two [Ticket] sections</translation>
    </message>
    <message>
        <source>[Field] は %1 個までです</source>
        <translation>there can be at most %1 [Field] sections</translation>
    </message>
    <message>
        <source>知らないセクション%1です</source>
        <translation>unknown section %1</translation>
    </message>
    <message>
        <source>キー%1が二度あります</source>
        <translation>key %1 is given twice</translation>
    </message>
    <message>
        <source>[Ticket] の知らないキー%1です</source>
        <translation>unknown key %1 in [Ticket]</translation>
    </message>
    <message>
        <source>キー%1はここでは使えません（%2 だけです）</source>
        <translation>key %1 cannot be used here (only %2)</translation>
    </message>
    <message>
        <source>%1 は %2 行までです</source>
        <translation>%1 can have at most %2 lines</translation>
    </message>
    <message>
        <source>[Field] の知らないキー%1です</source>
        <translation>unknown key %1 in [Field]</translation>
    </message>
    <message>
        <source>ファイルが %1 バイトを超えています</source>
        <translation>the file is larger than %1 bytes</translation>
    </message>
    <message>
        <source>NUL 文字があります</source>
        <translation>there is a NUL character</translation>
    </message>
    <message>
        <source>行が %1 バイトを超えています</source>
        <translation>a line is longer than %1 bytes</translation>
    </message>
    <message>
        <source>UTF-8 の文字として読めません</source>
        <translation>it cannot be read as UTF-8 text</translation>
    </message>
    <message>
        <source>ファイルが指定されていません</source>
        <translation>no file is given</translation>
    </message>
    <message>
        <source>ファイルを開けません</source>
        <translation>the file cannot be opened</translation>
    </message>
    <message>
        <source>%1 行目：%2</source>
        <translation>line %1: %2</translation>
    </message>
</context>
<context>
    <name>Serve</name>
    <message>
        <source>POST a line of the scene language</source>
        <translation>POST a line of the scene language</translation>
    </message>
    <message>
        <source>not found</source>
        <translation>not found</translation>
    </message>
    <message>
        <source>GET only</source>
        <translation>GET only</translation>
    </message>
    <message>
        <source>the token is missing or wrong</source>
        <translation>the token is missing or wrong</translation>
    </message>
    <message>
        <source>one line of at most %1 bytes</source>
        <translation>one line of at most %1 bytes</translation>
    </message>
    <message>
        <source>one line only</source>
        <translation>one line only</translation>
    </message>
</context>
<context>
    <name>SettingsLocation</name>
    <message>
        <source>it is a link to %1, which is not a folder</source>
        <translation>it is a link to %1, which is not a folder</translation>
    </message>
    <message>
        <source>it cannot be made</source>
        <translation>it cannot be made</translation>
    </message>
    <message>
        <source>it cannot be entered</source>
        <translation>it cannot be entered</translation>
    </message>
    <message>
        <source>the routes folder %1 is not used: %2; the routes are read and written in %3</source>
        <translation>the routes folder %1 is not used: %2; the routes are read and written in %3</translation>
    </message>
</context>
<context>
    <name>SettingsTransfer</name>
    <message>
        <source>プロパティの値が不正です。</source>
        <translation>Invalid property value.</translation>
    </message>
</context>
<context>
    <name>SettingsWriter</name>
    <message>
        <source>%1; the preference is not kept</source>
        <translation>%1; the preference is not kept</translation>
    </message>
</context>
<context>
    <name>SoundPage</name>
    <message>
        <source>Waveサウンド(*.wav)</source>
        <translation>Wave sound (*.wav)</translation>
    </message>
    <message>
        <source>MP3サウンド(*.mp3)</source>
        <translation>MP3 sound (*.mp3)</translation>
    </message>
    <message>
        <source>MIDIシーケンス(*.mid)</source>
        <translation>MIDI sequence (*.mid)</translation>
    </message>
    <message>
        <source>系統設定時のサウンド：</source>
        <translation>Sound at route setting:</translation>
    </message>
    <message>
        <source>リセット時のサウンド：</source>
        <translation>Sound at reset:</translation>
    </message>
    <message>
        <source>送り・戻し時のサウンド...</source>
        <translation>Step sound...</translation>
    </message>
    <message>
        <source>放送前のサウンド...</source>
        <translation>Sound before announcements...</translation>
    </message>
    <message>
        <source>「放送前のサウンド」再生時は、停名のスクロールが停止することがありますので、あらかじめご了承ください。</source>
        <translation>While the &quot;sound before announcements&quot; plays, the stop name may stop scrolling.</translation>
    </message>
    <message>
        <source>放送前のサウンド：※音声合成放送機能が有効でない場合は以下の設定は意味を持ちません。</source>
        <translation>Sound before announcements (used only with speech announcements)</translation>
    </message>
    <message>
        <source>送り・戻し時のサウンド</source>
        <translation>Step sound (送り / 戻し)</translation>
    </message>
    <message>
        <source>同期再生(サウンドが完全に再生された後で運賃切り替え)</source>
        <translation>Synchronous (the fares change after the sound has played to its end)</translation>
    </message>
    <message>
        <source>非同期再生(サウンドを再生しながら運賃切り替え)</source>
        <translation>Asynchronous (the fares change while the sound plays)</translation>
    </message>
    <message>
        <source>運賃データ(*.hy3)の特定の列のデータから判断して、以下の指定したサウンドを鳴らす（指定した列のデータの内容が1～3以外の場合はサウンドは鳴りません）</source>
        <translation>Choose the sound below by the value of one column of the fare data (*.hy3) (no sound when the column&apos;s value is not 1 to 3)</translation>
    </message>
    <message>
        <source>同期再生(サウンドが完全に再生された後で放送開始)</source>
        <translation>Synchronous (the announcement starts after the sound has played to its end)</translation>
    </message>
    <message>
        <source>非同期再生(サウンドを再生しながら放送開始)</source>
        <translation>Asynchronous (the announcement starts while the sound plays)</translation>
    </message>
    <message>
        <source>放送データ(*.Tp.csv)内のフラグから判断して、以下の指定したサウンドを鳴らす（フラグの内容が1～3以外の場合はサウンドは鳴りません）</source>
        <translation>Choose the sound below by the flag in the broadcast data (*.Tp.csv) (no sound when the flag is not 1 to 3)</translation>
    </message>
    <message>
        <source>再生方法</source>
        <translation>How to play</translation>
    </message>
    <message>
        <source>常に右記のサウンドを鳴らす</source>
        <translation>Always play the sound on the right</translation>
    </message>
    <message>
        <source>「%1」の場合</source>
        <translation>When &quot;%1&quot;</translation>
    </message>
    <message>
        <source>サウンドの選択</source>
        <translation>Choose a sound</translation>
    </message>
    <message>
        <source>放送前のサウンド</source>
        <translation>Sound before announcements</translation>
    </message>
    <message>
        <source>系統設定時のサウンド</source>
        <translation>Sound at route setting</translation>
    </message>
    <message>
        <source>リセット時のサウンド</source>
        <translation>Sound at reset</translation>
    </message>
    <message>
        <source>サウンドを決める運賃データの列</source>
        <translation>Column of the fare data that chooses the sound</translation>
    </message>
    <message>
        <source>運賃データの%1列目 のデータが、</source>
        <translation>The fare data&apos;s column %1 holds:</translation>
    </message>
    <message>
        <source>%1（常に）</source>
        <translation>%1, always</translation>
    </message>
    <message>
        <source>%1「%2」の場合</source>
        <translation>%1, when &quot;%2&quot;</translation>
    </message>
    <message>
        <source>%1を選択</source>
        <translation>%1: choose the file</translation>
    </message>
    <message>
        <source>%1：常に右記のサウンドを鳴らす</source>
        <translation>%1: always the sound on the right</translation>
    </message>
</context>
<context>
    <name>SpeechAdjustDialog</name>
    <message>
        <source>速さ</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>高さ</source>
        <translation>Pitch</translation>
    </message>
    <message>
        <source>音量</source>
        <translation>Volume</translation>
    </message>
</context>
<context>
    <name>SpeechTape</name>
    <message>
        <source>音声の調節</source>
        <translation>Adjust the voice</translation>
    </message>
</context>
<context>
    <name>StartAnswer</name>
    <message>
        <source>Usage: %1 [options]</source>
        <translation>Usage: %1 [options]</translation>
    </message>
    <message>
        <source>%1: %2; see --help</source>
        <translation>%1: %2; see --help</translation>
    </message>
    <message>
        <source>%1: warning: --screen %2: there is no such screen, the screens are %3; using screen 1</source>
        <translation>%1: warning: --screen %2: there is no such screen, the screens are %3; using screen 1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>none</translation>
    </message>
</context>
<context>
    <name>StopCellDelegate</name>
    <message>
        <source>停留所名</source>
        <translation>Stop name</translation>
    </message>
    <message>
        <source>「%1」はシフトJIS（コードページ932）で書けません</source>
        <translation>&quot;%1&quot; cannot be written in Shift_JIS (code page 932)</translation>
    </message>
</context>
<context>
    <name>StopNamePage</name>
    <message>
        <source>背景色：</source>
        <translation>Background:</translation>
    </message>
    <message>
        <source>文字色：</source>
        <translation>Text colour:</translation>
    </message>
    <message>
        <source>フォントオプション：</source>
        <translation>Font option:</translation>
    </message>
    <message>
        <source>ゴシック体</source>
        <translation>Gothic</translation>
    </message>
    <message>
        <source>明朝体</source>
        <translation>Mincho</translation>
    </message>
    <message>
        <source>漢字はゴシック、それ以外は明朝</source>
        <translation>Kanji in Gothic, the rest in Mincho</translation>
    </message>
    <message>
        <source>漢字は明朝、それ以外はゴシック</source>
        <translation>Kanji in Mincho, the rest in Gothic</translation>
    </message>
    <message>
        <source>英数字はゴシック、それ以外は明朝</source>
        <translation>Letters and figures in Gothic, the rest in Mincho</translation>
    </message>
    <message>
        <source>太字（表示の不具合はサポート対象外）</source>
        <translation>Bold (unsupported: some names may draw badly)</translation>
    </message>
    <message>
        <source>停名の背景色</source>
        <translation>Background of the stop name</translation>
    </message>
    <message>
        <source>停名の文字色</source>
        <translation>Text colour of the stop name</translation>
    </message>
    <message>
        <source>フォントオプション</source>
        <translation>Font option</translation>
    </message>
</context>
<context>
    <name>StopTableModel</name>
    <message>
        <source>停留所名がありません</source>
        <translation>The stop has no name</translation>
    </message>
    <message>
        <source>「%1」はシフトJIS（コードページ932）で書けません</source>
        <translation>&quot;%1&quot; cannot be written in Shift_JIS (code page 932)</translation>
    </message>
    <message>
        <source>整理券 %1 からの運賃</source>
        <translation>Fare from ticket %1</translation>
    </message>
    <message>
        <source>停留所名</source>
        <translation>Stop name</translation>
    </message>
    <message>
        <source>整理券</source>
        <translation>Ticket</translation>
    </message>
    <message>
        <source>表示器に出るのは整理券 %1 まで</source>
        <translation>The display shows tickets up to %1</translation>
    </message>
    <message>
        <source>運賃ファイルに入るのは整理券 %1 まで</source>
        <translation>A fare file holds tickets up to %1</translation>
    </message>
    <message>
        <source>「%1」は整数ではありません</source>
        <translation>&quot;%1&quot; is not a whole number</translation>
    </message>
    <message>
        <source>セルの変更</source>
        <translation>cell change</translation>
    </message>
    <message>
        <source>停留所は %1 までです</source>
        <translation>At most %1 stops</translation>
    </message>
    <message>
        <source>停留所の挿入</source>
        <translation>insert stops</translation>
    </message>
    <message>
        <source>停留所の削除</source>
        <translation>delete stops</translation>
    </message>
    <message>
        <source>停留所の移動</source>
        <translation>move stops</translation>
    </message>
    <message>
        <source>貼り付け</source>
        <translation>paste</translation>
    </message>
    <message>
        <source>規則で埋める</source>
        <translation>fill by rule</translation>
    </message>
    <message>
        <source>%1 行 停留所名：%2</source>
        <translation>Row %1, stop name: %2</translation>
    </message>
    <message>
        <source>%1 行 整理券：%2</source>
        <translation>Row %1, ticket: %2</translation>
    </message>
    <message>
        <source>%1 行 整理券 %2 からの運賃：%3</source>
        <translation>Row %1, fare from ticket %2: %3</translation>
    </message>
</context>
<context>
    <name>TapeTableModel</name>
    <message>
        <source>この行を聞く</source>
        <translation>Listen to this row</translation>
    </message>
    <message>
        <source>1：この行で運賃表示も一つ進む</source>
        <translation>1: this row also steps the fare display</translation>
    </message>
    <message>
        <source>1〜3：前に鳴らす音（オプションの放送前音 1〜3）</source>
        <translation>1 to 3: the sound before it (the options&apos; sounds before announcements 1 to 3)</translation>
    </message>
    <message>
        <source>「%1」はシフトJIS（コードページ932）で書けません</source>
        <translation>&quot;%1&quot; cannot be written in Shift_JIS (code page 932)</translation>
    </message>
    <message>
        <source>放送文</source>
        <translation>Announcement</translation>
    </message>
    <message>
        <source>ステップ</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>音</source>
        <translation>Sound</translation>
    </message>
    <message>
        <source>読み（音声の発音）</source>
        <translation>Reading (the voice&apos;s pronunciation)</translation>
    </message>
    <message>
        <source>%1 行：「%2」は -32768〜32767 の整数ではありません</source>
        <translation>Line %1: &quot;%2&quot; is not a whole number from -32768 to 32767</translation>
    </message>
    <message>
        <source>放送文の変更</source>
        <translation>change announcement</translation>
    </message>
    <message>
        <source>放送文の挿入</source>
        <translation>insert announcements</translation>
    </message>
    <message>
        <source>放送文の削除</source>
        <translation>delete announcements</translation>
    </message>
    <message>
        <source>放送文の移動</source>
        <translation>move announcements</translation>
    </message>
    <message>
        <source>英語の声が日本語の後に読む文（The next stop is …）</source>
        <translation>What the English voice reads after the Japanese (The next stop is …)</translation>
    </message>
    <message>
        <source>漢字の読みは音声の推測です。違うときは放送文をかなで書いてください</source>
        <translation>The voice guesses how kanji read. Where it is wrong, write the announcement in kana</translation>
    </message>
    <message>
        <source>推測の読み：%1</source>
        <translation>Guessed reading: %1</translation>
    </message>
    <message>
        <source>英語</source>
        <translation>English</translation>
    </message>
</context>
<context>
    <name>TextBoxDialog</name>
    <message>
        <source>バージョン情報</source>
        <translation>Version</translation>
    </message>
</context>
<context>
    <name>TicketPage</name>
    <message>
        <source>整理券プレビュー機能を使用する</source>
        <translation>Use the ticket preview</translation>
    </message>
    <message>
        <source>整理券プラグイン設定</source>
        <translation>Ticket plug-in</translation>
    </message>
    <message>
        <source>整理券プラグイン（整理券プレビューを使用しない場合は、何も入れないでください）：</source>
        <translation>Ticket plug-in (leave it empty when the ticket preview is not used):</translation>
    </message>
    <message>
        <source>上記プラグインのプロパティ：</source>
        <translation>Properties of the plug-in above:</translation>
    </message>
    <message>
        <source>上記プラグインの特記事項：</source>
        <translation>Notes of the plug-in above:</translation>
    </message>
    <message>
        <source>日付の設定（整理券プラグインが日付の印字をサポートしているときに有効）</source>
        <translation>Date (when the ticket plug-in prints dates)</translation>
    </message>
    <message>
        <source>システムの日付を使用（整理券印字と同時に日付を更新、デフォルト）</source>
        <translation>Use the system date (updated with every ticket printed; the default)</translation>
    </message>
    <message>
        <source>システムの日付を使用（系統設定した時点の日付を保持）</source>
        <translation>Use the system date (kept from the route setting)</translation>
    </message>
    <message>
        <source>右記の日付に固定</source>
        <translation>Fixed to the date on the right</translation>
    </message>
    <message>
        <source>系統設定した際の日付が保持され、日付が途中で変わっても次回系統設定するまで整理券の日付変更を行いません。</source>
        <translation>The date of the route setting is kept: the ticket&apos;s date does not change until the next route setting, even when the day changes.</translation>
    </message>
    <message>
        <source>日付選択...</source>
        <translation>Choose a date...</translation>
    </message>
    <message>
        <source>整理券プラグイン(*.4SP)</source>
        <translation>Ticket plug-in (*.4SP)</translation>
    </message>
    <message>
        <source>プラグインの選択</source>
        <translation>Choose a plug-in</translation>
    </message>
    <message>
        <source>指定したファイルはプラグインでないか、内容が不正です</source>
        <translation>The file given is not a plug-in, or its contents are not valid</translation>
    </message>
    <message>
        <source>プラグインロードエラー</source>
        <translation>Plug-in load error</translation>
    </message>
    <message>
        <source>読み込めません（%1）</source>
        <translation>Cannot read it (%1)</translation>
    </message>
    <message>
        <source>整理券プラグイン</source>
        <translation>Ticket plug-in</translation>
    </message>
    <message>
        <source>整理券プラグインを選択</source>
        <translation>Choose a ticket plug-in</translation>
    </message>
    <message>
        <source>整理券プラグインを外す</source>
        <translation>Remove the ticket plug-in</translation>
    </message>
    <message>
        <source>上記プラグインのプロパティ</source>
        <translation>Properties of the plug-in above</translation>
    </message>
    <message>
        <source>上記プラグインの特記事項</source>
        <translation>Notes of the plug-in above</translation>
    </message>
</context>
<context>
    <name>frmCtl</name>
    <message>
        <source>整理券プレビューを開きます</source>
        <translation>Opens the ticket preview</translation>
    </message>
    <message>
        <source>コピー(&amp;C)</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>整理券プレビューを隠します</source>
        <translation>Hides the ticket preview</translation>
    </message>
    <message>
        <source>系統 %1桁目</source>
        <translation>系統, digit %1</translation>
    </message>
    <message>
        <source>区間 %1桁目</source>
        <translation>区間, digit %1</translation>
    </message>
    <message>
        <source>リセット（リスト）</source>
        <translation>リセット (lists)</translation>
    </message>
    <message>
        <source>リセット（キー）</source>
        <translation>リセット (keys)</translation>
    </message>
    <message>
        <source>ｽｸﾛｰﾙ速度</source>
        <translation>Scroll speed</translation>
    </message>
    <message>
        <source>ｽｸﾛｰﾙ間隔</source>
        <translation>Scroll interval</translation>
    </message>
    <message>
        <source>整理券の会社</source>
        <translation>Ticket company</translation>
    </message>
    <message>
        <source>数字 %1 を入力します</source>
        <translation>Enters the figure %1</translation>
    </message>
    <message>
        <source>系統番号を入力します（続けて数字）</source>
        <translation>Route: press, then the route number</translation>
    </message>
    <message>
        <source>区間（始まる停留所の番号）を入力します（続けて数字）</source>
        <translation>Section: press, then the number of the starting stop</translation>
    </message>
    <message>
        <source>選んだ系統と区間を設定します</source>
        <translation>Sets the route and section chosen</translation>
    </message>
    <message>
        <source>入力した系統と区間を設定します</source>
        <translation>Sets the route and section entered</translation>
    </message>
    <message>
        <source>前の停留所に戻します</source>
        <translation>Back to the previous stop</translation>
    </message>
    <message>
        <source>次の停留所に進めます</source>
        <translation>On to the next stop</translation>
    </message>
    <message>
        <source>表示を消します（もう一度押すと戻ります）</source>
        <translation>Clears the display (press again to bring it back)</translation>
    </message>
    <message>
        <source>前の放送を読み上げます</source>
        <translation>Reads the previous announcement</translation>
    </message>
    <message>
        <source>次の放送を読み上げます</source>
        <translation>Reads the next announcement</translation>
    </message>
    <message>
        <source>放送を止めます</source>
        <translation>Stops the announcement</translation>
    </message>
    <message>
        <source>放送の速さ・高さ・音量を調整します</source>
        <translation>Adjusts the announcements&apos; speed, pitch and volume</translation>
    </message>
    <message>
        <source>バックライトを消します</source>
        <translation>Turns the backlight off</translation>
    </message>
    <message>
        <source>バックライトを点けます（ON1）</source>
        <translation>Turns the backlight on (ON1)</translation>
    </message>
    <message>
        <source>バックライトを点けます（ON2）</source>
        <translation>Turns the backlight on (ON2)</translation>
    </message>
    <message>
        <source>深夜料金（運賃 2 倍）にします</source>
        <translation>Late-night fares (twice the fare)</translation>
    </message>
    <message>
        <source>設定を開きます（フォルダー、色、文字、音）</source>
        <translation>Opens the options (folders, colours, fonts, sounds)</translation>
    </message>
    <message>
        <source>型番とバージョンを表示します</source>
        <translation>Shows the model and the version</translation>
    </message>
    <message>
        <source>系統番号の %1 桁目を選びます</source>
        <translation>Chooses digit %1 of the route number</translation>
    </message>
    <message>
        <source>区間の %1 桁目を選びます</source>
        <translation>Chooses digit %1 of the section</translation>
    </message>
    <message>
        <source>停留所名のスクロールの速さ（左ほど速い）</source>
        <translation>Speed of the stop name&apos;s scroll (faster to the left)</translation>
    </message>
    <message>
        <source>スクロールを始めるまでの待ち時間（左ほど長い）</source>
        <translation>Wait before a scroll starts (longer to the left)</translation>
    </message>
    <message>
        <source>整理券の会社を選びます</source>
        <translation>Chooses the ticket company</translation>
    </message>
    <message>
        <source> - 自動運行</source>
        <translation> - auto run</translation>
    </message>
    <message>
        <source> - 系統 → 番号 → 区間 → 番号 → リセット (キー: R 1 S 1 Enter)</source>
        <translation> - 系統 → number → 区間 → number → リセット (keys: R 1 S 1 Enter)</translation>
    </message>
</context>
<context>
    <name>frmOption</name>
    <message>
        <source>運賃データと&#x3000;放送用データ</source>
        <translation>Fare data and broadcast data</translation>
    </message>
    <message>
        <source>パネルと整理券番号表示</source>
        <translation>Panel and ticket numbers</translation>
    </message>
    <message>
        <source>デジタル部品と情報用数字</source>
        <translation>Digit parts and information digits</translation>
    </message>
    <message>
        <source>停名の設定</source>
        <translation>Stop name</translation>
    </message>
    <message>
        <source>サウンド</source>
        <translation>Sound</translation>
    </message>
    <message>
        <source>&#x3000;&#x3000;整理券&#x3000;&#x3000;&#x3000;プレビュー</source>
        <translation>Ticket preview</translation>
    </message>
    <message>
        <source>運賃データと放送用データ</source>
        <translation>Fare data and broadcast data</translation>
    </message>
    <message>
        <source>サウンド（鳴らさなくてもいい項目にはファイル名を入れないで下さい）</source>
        <translation>Sound (leave the file empty for a sound not wanted)</translation>
    </message>
    <message>
        <source>整理券プレビュー</source>
        <translation>Ticket preview</translation>
    </message>
    <message>
        <source>オプション</source>
        <translation>Options</translation>
    </message>
</context>
</TS>
