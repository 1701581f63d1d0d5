<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="ja">
<context>
    <name>Application</name>
    <message>
        <source>型番：</source>
        <translation>型番：</translation>
    </message>
    <message>
        <source>バージョン：</source>
        <translation>バージョン：</translation>
    </message>
    <message>
        <source>配布：MZ70 運賃表示器シミュレーター（MIT ライセンス）</source>
        <translation>配布：MZ70 運賃表示器シミュレーター（MIT ライセンス）</translation>
    </message>
    <message>
        <source>開発：MZ70 開発チーム %1</source>
        <translation>開発：MZ70 開発チーム %1</translation>
    </message>
    <message>
        <source>録画できません（%1）</source>
        <translation>録画できません（%1）</translation>
    </message>
    <message>
        <source>ミモザ盤を終了しますか？</source>
        <translation>ミモザ盤を終了しますか？</translation>
    </message>
    <message>
        <source>ミモザ盤の終了確認</source>
        <translation>ミモザ盤の終了確認</translation>
    </message>
    <message>
        <source>路線データの編集</source>
        <translation>路線データの編集</translation>
    </message>
    <message>
        <source>編集する系統：</source>
        <translation>編集する系統：</translation>
    </message>
    <message>
        <source>路線データの編集を開けません（%1）</source>
        <translation>路線データの編集を開けません（%1）</translation>
    </message>
    <message>
        <source>録画: %1</source>
        <translation>録画: %1</translation>
    </message>
    <message>
        <source>%1: 録画を %2 に保存しました</source>
        <translation>%1: 録画を %2 に保存しました</translation>
    </message>
    <message>
        <source>路線一覧を開けません（%1）</source>
        <translation>路線一覧を開けません（%1）</translation>
    </message>
</context>
<context>
    <name>AudioLibrary</name>
    <message>
        <source>音: 音声モジュールを読み込めません（%1）</source>
        <translation>音: 音声モジュールを読み込めません（%1）</translation>
    </message>
</context>
<context>
    <name>Backlight</name>
    <message>
        <source>&#x3000;内部的なエラーです。ひばり堂へ報告してください。エラー場所：frmCtl.Option4_Click()</source>
        <translation>&#x3000;内部的なエラーです。ひばり堂へ報告してください。エラー場所：frmCtl.Option4_Click()</translation>
    </message>
    <message>
        <source>&#x3000;画像ファイルが見つからないか、指定している場所が不正です。</source>
        <translation>&#x3000;画像ファイルが見つからないか、指定している場所が不正です。</translation>
    </message>
    <message>
        <source>&#x3000;デバイスエラーもしくは準備が出来ていません。</source>
        <translation>&#x3000;デバイスエラーもしくは準備が出来ていません。</translation>
    </message>
    <message>
        <source>&#x3000;指定した画像の内容が不正です。この部分では扱えません。</source>
        <translation>&#x3000;指定した画像の内容が不正です。この部分では扱えません。</translation>
    </message>
    <message>
        <source>エラーです。<byte value="xd"/>
<byte value="xd"/>
エラーコード：%1</source>
        <translation>エラーです。<byte value="xd"/>
<byte value="xd"/>
エラーコード：%1</translation>
    </message>
    <message>
        <source>エラー</source>
        <translation>エラー</translation>
    </message>
</context>
<context>
    <name>CachedSpeechEngine</name>
    <message>
        <source>音声: %1</source>
        <translation>音声: %1</translation>
    </message>
    <message>
        <source>音声: %1（%2: %3）</source>
        <translation>音声: %1（%2: %3）</translation>
    </message>
    <message>
        <source>音声なし（%1: %2）</source>
        <translation>音声なし（%1: %2）</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Draws the panel window N times as large (1 to 4).</source>
        <translation>パネルウィンドウを N 倍の大きさで描きます（1～4）。</translation>
    </message>
    <message>
        <source>Shows the panel on the whole screen.</source>
        <translation>パネルを画面全体に表示します。</translation>
    </message>
    <message>
        <source>The screen for the full-screen panel: 1 is the first screen.</source>
        <translation>全画面のパネルを表示する画面：1 が最初の画面です。</translation>
    </message>
    <message>
        <source>Sets route N at start, as 系統 N 区間 M リセット would.</source>
        <translation>起動時に系統 N を設定します（系統 N 区間 M リセットと同じ）。</translation>
    </message>
    <message>
        <source>The section of --route (1 when not given).</source>
        <translation>--route の区間（省略時は 1）。</translation>
    </message>
    <message>
        <source>Starts the auto run (自動運行): every stop in turn.</source>
        <translation>自動運行を始めます：停留所を順にたどります。</translation>
    </message>
    <message>
        <source>Seconds between the stops of the auto run (8 when not given).</source>
        <translation>自動運行の停留所の間の秒数（省略時は 8）。</translation>
    </message>
    <message>
        <source>Runs an imported route&apos;s own stop times K times faster.</source>
        <translation>取り込んだ系統の時刻を K 倍速で進めます。</translation>
    </message>
    <message>
        <source>Plays the scene file FILE (see %1).</source>
        <translation>シーンファイル FILE を再生します（%1 を参照）。</translation>
    </message>
    <message>
        <source>Message boxes of a scene or an auto run wait for a click.</source>
        <translation>シーンや自動運行のメッセージボックスでクリックを待ちます。</translation>
    </message>
    <message>
        <source>Records the run to a video file (.mp4, .mkv, .webm) and ends (see docs/recording.md).</source>
        <translation>運行を動画ファイル（.mp4, .mkv, .webm）に録画して終わります（docs/recording.md を参照）。</translation>
    </message>
    <message>
        <source>Frames a second of --record: 30 or 60.</source>
        <translation>--record の毎秒のコマ数：30 または 60。</translation>
    </message>
    <message>
        <source>Picture quality of --record, 0 (best) to 51 (23 when not given).</source>
        <translation>--record の画質、0（最高）～51（省略時は 23）。</translation>
    </message>
    <message>
        <source>What --record shows: display, or both (the control panel beside it).</source>
        <translation>--record に映すもの：display（表示器）または both（集中操作盤も並べて）。</translation>
    </message>
    <message>
        <source>The language of the program&apos;s own words: ja (Japanese) or en (English). The display and the control panel&apos;s captions stay Japanese.</source>
        <translation>プログラムの言葉の言語：ja（日本語）または en（英語）。表示器と集中操作盤の文字は日本語のままです。</translation>
    </message>
    <message>
        <source>Fare display simulator of a route bus.</source>
        <translation>路線バスの運賃表示器シミュレーター。</translation>
    </message>
    <message>
        <source>Unexpected argument: %1</source>
        <translation>余分な引数があります：%1</translation>
    </message>
    <message>
        <source>--zoom takes a whole number from 1 to 4, not &quot;%1&quot;.</source>
        <translation>--zoom には 1 から 4 の整数を指定します（&quot;%1&quot; ではなく）。</translation>
    </message>
    <message>
        <source>--lang takes ja or en, not &quot;%1&quot;.</source>
        <translation>--lang には ja か en を指定します（&quot;%1&quot; ではなく）。</translation>
    </message>
    <message>
        <source>--screen takes a screen number from 1, not &quot;%1&quot;.</source>
        <translation>--screen には 1 からの画面番号を指定します（&quot;%1&quot; ではなく）。</translation>
    </message>
    <message>
        <source>--route takes 1 to 5 digits, not &quot;%1&quot;.</source>
        <translation>--route には 1～5 桁の数字を指定します（&quot;%1&quot; ではなく）。</translation>
    </message>
    <message>
        <source>--section takes 1 to 3 digits, not &quot;%1&quot;.</source>
        <translation>--section には 1～3 桁の数字を指定します（&quot;%1&quot; ではなく）。</translation>
    </message>
    <message>
        <source>--section needs --route.</source>
        <translation>--section には --route が必要です。</translation>
    </message>
    <message>
        <source>--interval takes a number of seconds above 0, not &quot;%1&quot;.</source>
        <translation>--interval には 0 より大きい秒数を指定します（&quot;%1&quot; ではなく）。</translation>
    </message>
    <message>
        <source>--time-scale takes a number above 0 up to 1000, not &quot;%1&quot;.</source>
        <translation>--time-scale には 0 より大きく 1000 以下の数を指定します（&quot;%1&quot; ではなく）。</translation>
    </message>
    <message>
        <source>--fps takes 30 or 60, not &quot;%1&quot;.</source>
        <translation>--fps には 30 か 60 を指定します（&quot;%1&quot; ではなく）。</translation>
    </message>
    <message>
        <source>--quality takes a whole number from 0 to 51, not &quot;%1&quot;.</source>
        <translation>--quality には 0 から 51 の整数を指定します（&quot;%1&quot; ではなく）。</translation>
    </message>
    <message>
        <source>--record-panel takes display or both, not &quot;%1&quot;.</source>
        <translation>--record-panel には display か both を指定します（&quot;%1&quot; ではなく）。</translation>
    </message>
    <message>
        <source>Opens the route editor on route N (1 to 99999; see docs/route-editor.md).</source>
        <translation>系統 N の路線データの編集を開きます（1～99999、docs/route-editor.md を参照）。</translation>
    </message>
    <message>
        <source>--edit takes a route number from 1 to 99999, not &quot;%1&quot;.</source>
        <translation>--edit には 1 から 99999 の系統番号を指定します（&quot;%1&quot; ではなく）。</translation>
    </message>
    <message>
        <source>Serves the display to browsers and takes commands on PORT, on ADDR (127.0.0.1 when not given; see docs/mirror.md).</source>
        <translation>表示をブラウザーに配信し、PORT でコマンドを受け付けます。ADDR で待ち受けます（省略時は 127.0.0.1。docs/mirror.md を参照）。</translation>
    </message>
    <message>
        <source>--serve takes [ADDR:]PORT, PORT from 0 to 65535 and ADDR an IP address, not &quot;%1&quot;.</source>
        <translation>--serve には [ADDR:]PORT を指定します（PORT は 0 から 65535、ADDR は IP アドレス）。「%1」は使えません。</translation>
    </message>
    <message>
        <source>serving needs its module (%1)</source>
        <translation>配信にはそのモジュールが必要です（%1）</translation>
    </message>
    <message>
        <source>cannot serve on %1 port %2: %3</source>
        <translation>%1 のポート %2 で配信できません: %3</translation>
    </message>
    <message>
        <source>Displays this help.</source>
        <translation>この説明を表示します。</translation>
    </message>
    <message>
        <source>Displays the version.</source>
        <translation>バージョンを表示します。</translation>
    </message>
    <message>
        <source>Lists whose work the program uses (the voice, dictionary, fonts, libraries, sample data) and their licences.</source>
        <translation>使っている作品（音声、辞書、フォント、ライブラリー、サンプルデータ）の作者とライセンスを表示します。</translation>
    </message>
    <message>
        <source>The longest take --record makes, in minutes (180 when not given).</source>
        <translation>--record で撮る長さの上限（分）、省略時は 180。</translation>
    </message>
    <message>
        <source>--script takes the name of a scene file.</source>
        <translation>--script にはシーンファイルの名前を指定します。</translation>
    </message>
    <message>
        <source>--record takes the name of a video file.</source>
        <translation>--record には動画ファイルの名前を指定します。</translation>
    </message>
    <message>
        <source>--max-length takes a whole number of minutes from 1 to 10080, not &quot;%1&quot;.</source>
        <translation>--max-length には 1～10080 の整数（分）を指定します（「%1」は使えません）。</translation>
    </message>
    <message>
        <source>Opens the route list: every route of the fare and broadcast folders.</source>
        <translation>路線一覧を開きます（運賃と放送のフォルダーにあるすべての路線）。</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>expected &quot;%1&quot;</source>
        <translation>&quot;%1&quot; の形で書きます</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not a number of seconds from 0 to %3</source>
        <translation>%1 の &quot;%2&quot; は 0 から %3 までの秒数ではありません</translation>
    </message>
    <message>
        <source>route &quot;%1&quot; is not 1 to 5 digits</source>
        <translation>系統 &quot;%1&quot; は 1 から 5 桁の数字ではありません</translation>
    </message>
    <message>
        <source>section &quot;%1&quot; is not 1 to 3 digits</source>
        <translation>区間 &quot;%1&quot; は 1 から 3 桁の数字ではありません</translation>
    </message>
    <message>
        <source>stop &quot;%1&quot; is not a whole number from 1 to %2</source>
        <translation>停留所 &quot;%1&quot; は 1 から %2 までの整数ではありません</translation>
    </message>
    <message>
        <source>stop %1 was not shown within %2 seconds</source>
        <translation>%2 秒以内に停留所 %1 が表示されませんでした</translation>
    </message>
    <message>
        <source>the sounds and the speech did not end within %1 seconds</source>
        <translation>%1 秒以内に音と読み上げが終わりませんでした</translation>
    </message>
    <message>
        <source>zoom &quot;%1&quot; is not a whole number from 1 to %2</source>
        <translation>zoom の &quot;%1&quot; は 1 から %2 までの整数ではありません</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a key (for example Down, 9, Return, Ctrl+S)</source>
        <translation>&quot;%1&quot; はキーではありません（例: Down, 9, Return, Ctrl+S）</translation>
    </message>
    <message>
        <source>系統 ROUTE 区間 SECTION リセット on the keypad (ROUTE is 1 to 5 digits, SECTION 1 to 3)</source>
        <translation>テンキーで 系統 ROUTE 区間 SECTION リセット（ROUTE は 1 から 5 桁、SECTION は 1 から 3 桁）</translation>
    </message>
    <message>
        <source>the lamp test (3 seconds)</source>
        <translation>全点灯（3 秒）</translation>
    </message>
    <message>
        <source>waits before the next line; decimals allowed (wait 2.5), at most a day</source>
        <translation>次の行まで待ちます。小数も書けます（wait 2.5）。最長 1 日</translation>
    </message>
    <message>
        <source>SECONDS</source>
        <translation>SECONDS 秒</translation>
    </message>
    <message>
        <source>waits until the display shows stop STOP (1 to 300), for example in an auto run; a fault of the scene when it has not within SECONDS (600)</source>
        <translation>停留所 STOP（1 から 300）が表示されるまで待ちます（自動運行の途中など）。SECONDS 秒（既定 600）のうちに表示されなければシーンのエラーです</translation>
    </message>
    <message>
        <source>until stop STOP is shown</source>
        <translation>停留所 STOP の表示まで</translation>
    </message>
    <message>
        <source>waits until no sound plays and the announcement has been spoken; a fault of the scene when they have not ended within SECONDS (60)</source>
        <translation>音が止み、放送の読み上げが終わるまで待ちます。SECONDS 秒（既定 60）のうちに終わらなければシーンのエラーです</translation>
    </message>
    <message>
        <source>until sounds and speech end</source>
        <translation>音と読み上げの終わりまで</translation>
    </message>
    <message>
        <source>データ送り</source>
        <translation>データ送り</translation>
    </message>
    <message>
        <source>the step sound, where the options wait for it</source>
        <translation>送り音（オプションで待つ設定のとき）</translation>
    </message>
    <message>
        <source>データ戻し</source>
        <translation>データ戻し</translation>
    </message>
    <message>
        <source>the tape&apos;s 送り / 戻し / ■</source>
        <translation>テープの 送り / 戻し / ■</translation>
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
        <translation>バックライトのボタン OFF / ON1 / ON2</translation>
    </message>
    <message>
        <source>draws the panel window N times as large (1 to 4)</source>
        <translation>表示器の窓を N 倍（1 から 4）で描きます</translation>
    </message>
    <message>
        <source>the panel window on its whole screen, or back</source>
        <translation>表示器の窓を全画面に、または元に戻します</translation>
    </message>
    <message>
        <source>auto run (自動運行), as the P key</source>
        <translation>自動運行（P キーと同じ）</translation>
    </message>
    <message>
        <source>a recording of the display in real time, as the F9 key (nothing in a --record take, which records all of it)</source>
        <translation>表示の実時間の録画（F9 キーと同じ。全体を録画する --record では何もしません）</translation>
    </message>
    <message>
        <source>presses the keys on the window that has the focus, one after another, as a keyboard would: Down, 9, Return, Ctrl+S (for example in the route editor opened with --edit N), or the zoom keys Ctrl++, Ctrl+-, Ctrl+0 on the panel</source>
        <translation>フォーカスのある窓でキーを順に押します（キーボードと同じ）: Down, 9, Return, Ctrl+S（--edit N で開いた路線エディターなど）、表示器では拡大のキー Ctrl++, Ctrl+-, Ctrl+0</translation>
    </message>
    <message>
        <source>ends the program without the question and saves the settings, as はい does (a --record take leaves the settings file as it found it)</source>
        <translation>確認なしでプログラムを終え、はい と同じく設定を保存します（--record の撮影では設定ファイルをそのまま残します）</translation>
    </message>
    <message>
        <source>no command</source>
        <translation>コマンドがありません</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>コマンド &quot;%1&quot; はありません</translation>
    </message>
    <message>
        <source>the program is still starting</source>
        <translation>プログラムはまだ起動中です</translation>
    </message>
    <message>
        <source>too many commands waiting</source>
        <translation>待っているコマンドが多すぎます</translation>
    </message>
    <message>
        <source>types the text on the window that has the focus, as a keyboard would: type 東室蘭 in the search field of the route list opened with --routes</source>
        <translation>フォーカスのあるウィンドウに、キーボードで打つように文字を入力します：--routes で開いた路線一覧の検索欄に type 東室蘭</translation>
    </message>
</context>
<context>
    <name>Credits</name>
    <message>
        <source>The voice of every announcement</source>
        <translation>すべての放送の声</translation>
    </message>
    <message>
        <source>Speech synthesis</source>
        <translation>音声合成</translation>
    </message>
    <message>
        <source>The dictionary that reads the announcements</source>
        <translation>放送文の読みの辞書</translation>
    </message>
    <message>
        <source>Speech when the voice is not installed</source>
        <translation>声がないときの音声合成</translation>
    </message>
    <message>
        <source>The fare figures</source>
        <translation>運賃の数字</translation>
    </message>
    <message>
        <source>Stop names and captions</source>
        <translation>停留所名と文字</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>音</translation>
    </message>
    <message>
        <source>MIDI sounds</source>
        <translation>MIDI の音</translation>
    </message>
    <message>
        <source>Video recording</source>
        <translation>録画</translation>
    </message>
    <message>
        <source>Windows, pictures and text</source>
        <translation>ウィンドウ、画像、文字</translation>
    </message>
    <message>
        <source>Sample route 3</source>
        <translation>サンプルの系統 3</translation>
    </message>
    <message>
        <source>The program, sample routes 1 and 2, sounds and ticket plug-ins</source>
        <translation>プログラム、サンプルの系統 1 と 2、音、整理券プラグイン</translation>
    </message>
    <message>
        <source>%1 is made with the work of others, each under its own licence:</source>
        <translation>%1 は次の作品を使っています（それぞれのライセンスで）:</translation>
    </message>
    <message>
        <source>A video of the display credits the voice (CC BY 3.0) and the route&apos;s data as its licence asks: see %1.</source>
        <translation>表示の動画には、声（CC BY 3.0）と路線データのクレジットをそのライセンスのとおりに記してください（%1 を参照）。</translation>
    </message>
</context>
<context>
    <name>CsvReader</name>
    <message>
        <source>a quotation mark stands inside an unquoted field, or after a closing one</source>
        <translation>引用符が、引用符で囲まれていない欄の中か、閉じる引用符の後にあります</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>メモリが足りません</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>%1 行目: %2</translation>
    </message>
    <message>
        <source>line %1: a field is longer than %2 bytes</source>
        <translation>%1 行目: 欄が %2 バイトより長くなっています</translation>
    </message>
    <message>
        <source>line %1: a quoted field is not closed</source>
        <translation>%1 行目: 引用符で始まる欄が閉じていません</translation>
    </message>
</context>
<context>
    <name>DataIo</name>
    <message>
        <source>指定した系統のデータがありません...</source>
        <translation>指定した系統のデータがありません...</translation>
    </message>
    <message>
        <source>指定した系統はデータの数が0(未登録)の可能性があります...</source>
        <translation>指定した系統はデータの数が0(未登録)の可能性があります...</translation>
    </message>
    <message>
        <source>指定した区間はデータの数よりも多いです...<byte value="xd"/>
  解決法：正しい区間を入力して下さい.</source>
        <translation>指定した区間はデータの数よりも多いです...<byte value="xd"/>
  解決法：正しい区間を入力して下さい.</translation>
    </message>
    <message>
        <source>指定した系統のデータの数が多すぎます...<byte value="xd"/>
  停留所は301までしか扱えません.</source>
        <translation>指定した系統のデータの数が多すぎます...<byte value="xd"/>
  停留所は301までしか扱えません.</translation>
    </message>
    <message>
        <source>指定した系統のデータが途中で終わっています...<byte value="xd"/>
  ファイルが壊れている可能性があります.</source>
        <translation>指定した系統のデータが途中で終わっています...<byte value="xd"/>
  ファイルが壊れている可能性があります.</translation>
    </message>
</context>
<context>
    <name>DegitSettingsDialog</name>
    <message>
        <source>0と空欄は表示しない</source>
        <translation>0と空欄は表示しない</translation>
    </message>
    <message>
        <source>0と空欄を「0」で表示する</source>
        <translation>0と空欄を「0」で表示する</translation>
    </message>
    <message>
        <source>-1を「0」で表示し、0は表示しない</source>
        <translation>-1を「0」で表示し、0は表示しない</translation>
    </message>
    <message>
        <source>-1、0と空欄を「0」で表示する</source>
        <translation>-1、0と空欄を「0」で表示する</translation>
    </message>
    <message>
        <source>桁の設定</source>
        <translation>桁の設定</translation>
    </message>
    <message>
        <source>ゼロの表示</source>
        <translation>ゼロの表示</translation>
    </message>
    <message>
        <source>桁数：</source>
        <translation>桁数：</translation>
    </message>
    <message>
        <source>左へずらす桁数：</source>
        <translation>左へずらす桁数：</translation>
    </message>
    <message>
        <source>ゼロで埋める桁数：</source>
        <translation>ゼロで埋める桁数：</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>DialogCompanion</name>
    <message>
        <source>日付選択</source>
        <translation>日付選択</translation>
    </message>
    <message>
        <source>ja_JP</source>
        <comment>the calendar&apos;s locale</comment>
        <translation>ja_JP</translation>
    </message>
</context>
<context>
    <name>DigitPage</name>
    <message>
        <source>デジタル部品の背景色と文字色（時計つきの場合はこの部分も同色となります）</source>
        <translation>デジタル部品の背景色と文字色（時計つきの場合はこの部分も同色となります）</translation>
    </message>
    <message>
        <source>背景色：</source>
        <translation>背景色：</translation>
    </message>
    <message>
        <source>未発光時の文字色：</source>
        <translation>未発光時の文字色：</translation>
    </message>
    <message>
        <source>発光時の文字色：</source>
        <translation>発光時の文字色：</translation>
    </message>
    <message>
        <source>プレビュー</source>
        <translation>プレビュー</translation>
    </message>
    <message>
        <source>情報用数字の設定</source>
        <translation>情報用数字の設定</translation>
    </message>
    <message>
        <source>コマ目に表示する。</source>
        <translation>コマ目に表示する。</translation>
    </message>
    <message>
        <source>停留所の順番（区間・個数）を、</source>
        <translation>停留所の順番（区間・個数）を、</translation>
    </message>
    <message>
        <source>0から数える</source>
        <translation>0から数える</translation>
    </message>
    <message>
        <source>整理券番号を、</source>
        <translation>整理券番号を、</translation>
    </message>
    <message>
        <source>系統番号を、</source>
        <translation>系統番号を、</translation>
    </message>
    <message>
        <source>データの</source>
        <translation>データの</translation>
    </message>
    <message>
        <source>列目の値を、</source>
        <translation>列目の値を、</translation>
    </message>
    <message>
        <source>デジタル数字の桁ずらし、ゼロ埋めの設定は各部品をダブルクリックして設定してください。また、これら情報用数字は運賃の表示よりも優先されます。</source>
        <translation>デジタル数字の桁ずらし、ゼロ埋めの設定は各部品をダブルクリックして設定してください。また、これら情報用数字は運賃の表示よりも優先されます。</translation>
    </message>
    <message>
        <source>デジタル部品の背景色</source>
        <translation>デジタル部品の背景色</translation>
    </message>
    <message>
        <source>デジタル部品の未発光時の文字色</source>
        <translation>デジタル部品の未発光時の文字色</translation>
    </message>
    <message>
        <source>デジタル部品の発光時の文字色</source>
        <translation>デジタル部品の発光時の文字色</translation>
    </message>
    <message>
        <source>停留所の順番を表示するコマ</source>
        <translation>停留所の順番を表示するコマ</translation>
    </message>
    <message>
        <source>整理券番号を表示するコマ</source>
        <translation>整理券番号を表示するコマ</translation>
    </message>
    <message>
        <source>系統番号を表示するコマ</source>
        <translation>系統番号を表示するコマ</translation>
    </message>
    <message>
        <source>データの値を表示するコマ</source>
        <translation>データの値を表示するコマ</translation>
    </message>
    <message>
        <source>表示するデータの列</source>
        <translation>表示するデータの列</translation>
    </message>
</context>
<context>
    <name>EditedRouteFiles</name>
    <message>
        <source>運賃データに停留所がありません</source>
        <translation>運賃データに停留所がありません</translation>
    </message>
    <message>
        <source>運賃データの停留所が %1 を超えています</source>
        <translation>運賃データの停留所が %1 を超えています</translation>
    </message>
    <message>
        <source>運賃データが最後の停留所の前で終わっています</source>
        <translation>運賃データが最後の停留所の前で終わっています</translation>
    </message>
    <message>
        <source>放送用データを読めません（3 項目の行：放送文, ステップ, 音）</source>
        <translation>放送用データを読めません（3 項目の行：放送文, ステップ, 音）</translation>
    </message>
    <message>
        <source>シフトJIS（コードページ932）で書けない文字があります</source>
        <translation>シフトJIS（コードページ932）で書けない文字があります</translation>
    </message>
</context>
<context>
    <name>EspeakSynthesiser</name>
    <message>
        <source>espeak-ng のデータがありません</source>
        <translation>espeak-ng のデータがありません</translation>
    </message>
    <message>
        <source>espeak-ng の日本語音声がありません</source>
        <translation>espeak-ng の日本語音声がありません</translation>
    </message>
</context>
<context>
    <name>FareFile</name>
    <message>
        <source>%1 stops: a fare file holds at most %2</source>
        <translation>停留所が %1 あります: 運賃データに入るのは %2 までです</translation>
    </message>
    <message>
        <source>stop %1: the name &quot;%2&quot; has characters that code page 932 cannot hold</source>
        <translation>停留所 %1: 名前 &quot;%2&quot; にコードページ 932 で表せない文字があります</translation>
    </message>
    <message>
        <source>stop %1: the name is longer than 65535 bytes</source>
        <translation>停留所 %1: 名前が 65535 バイトより長くなっています</translation>
    </message>
</context>
<context>
    <name>FeedMessages</name>
    <message>
        <source>運賃のデータがありません。運賃はすべて 0 になります</source>
        <translation>運賃のデータがありません。運賃はすべて 0 になります</translation>
    </message>
    <message>
        <source>\1「\2」の前後の空白を取り除きました</source>
        <translation>\1「\2」の前後の空白を取り除きました</translation>
    </message>
    <message>
        <source>「\2」の読み「\1」がかなではありません。放送では名前をそのまま読みます</source>
        <translation>「\2」の読み「\1」がかなではありません。放送では名前をそのまま読みます</translation>
    </message>
    <message>
        <source>路線「\1」の \2 番目「\3」から \5 番目「\6」までの運賃がありません</source>
        <translation>路線「\1」の \2 番目「\3」から \5 番目「\6」までの運賃がありません</translation>
    </message>
    <message>
        <source>路線「\1」の \2 番目「\3」から \4 番目「\5」までの運賃が複数あり（\6 円）、どれか分かりません</source>
        <translation>路線「\1」の \2 番目「\3」から \4 番目「\5」までの運賃が複数あり（\6 円）、どれか分かりません</translation>
    </message>
    <message>
        <source>運賃「\2」の金額「\1」が 0〜32767 の整数ではありません</source>
        <translation>運賃「\2」の金額「\1」が 0〜32767 の整数ではありません</translation>
    </message>
    <message>
        <source>運賃「\1」が fare_attributes.txt にありません</source>
        <translation>運賃「\1」が fare_attributes.txt にありません</translation>
    </message>
    <message>
        <source>\1「\2」に Shift_JIS（コードページ 932）で表せない文字（\3）があります</source>
        <translation>\1「\2」に Shift_JIS（コードページ 932）で表せない文字（\3）があります</translation>
    </message>
    <message>
        <source>\1「\2」に制御文字（\3）があります</source>
        <translation>\1「\2」に制御文字（\3）があります</translation>
    </message>
    <message>
        <source>停留所「\1」が stops.txt にありません</source>
        <translation>停留所「\1」が stops.txt にありません</translation>
    </message>
    <message>
        <source>stop_sequence「\1」が整数ではありません</source>
        <translation>stop_sequence「\1」が整数ではありません</translation>
    </message>
    <message>
        <source>便「\2」の stop_sequence \1 が 2 回あります</source>
        <translation>便「\2」の stop_sequence \1 が 2 回あります</translation>
    </message>
    <message>
        <source>「\1」は時刻（H:MM:SS）ではありません</source>
        <translation>「\1」は時刻（H:MM:SS）ではありません</translation>
    </message>
    <message>
        <source>便の最初の停留所に時刻がありません</source>
        <translation>便の最初の停留所に時刻がありません</translation>
    </message>
    <message>
        <source>便の最後の停留所に時刻がありません</source>
        <translation>便の最後の停留所に時刻がありません</translation>
    </message>
    <message>
        <source>時刻が前の停留所より前に戻っています</source>
        <translation>時刻が前の停留所より前に戻っています</translation>
    </message>
    <message>
        <source>便「\1」には \2 の停留所があります。表示器の運賃欄は整理券 1〜\3 番のため、\4〜\5 番は表示されません（運賃データには入ります）</source>
        <translation>便「\1」には \2 の停留所があります。表示器の運賃欄は整理券 1〜\3 番のため、\4〜\5 番は表示されません（運賃データには入ります）</translation>
    </message>
    <message>
        <source>便「\1」には \2 の停留所があります。運賃データに入らない \3〜\4 番目の停留所は取り込みません</source>
        <translation>便「\1」には \2 の停留所があります。運賃データに入らない \3〜\4 番目の停留所は取り込みません</translation>
    </message>
    <message>
        <source>便「\1」の停留所は \2 つです。系統には 2 つ以上必要です</source>
        <translation>便「\1」の停留所は \2 つです。系統には 2 つ以上必要です</translation>
    </message>
    <message>
        <source>便「\1」がありません</source>
        <translation>便「\1」がありません</translation>
    </message>
    <message>
        <source>zip ファイルの中にありません</source>
        <translation>zip ファイルの中にありません</translation>
    </message>
    <message>
        <source>フォルダーの中にありません</source>
        <translation>フォルダーの中にありません</translation>
    </message>
    <message>
        <source>読める zip ファイルではありません</source>
        <translation>読める zip ファイルではありません</translation>
    </message>
    <message>
        <source>そのフォルダーまたは zip ファイルはありません</source>
        <translation>そのフォルダーまたは zip ファイルはありません</translation>
    </message>
    <message>
        <source>見出し行に列 \1 がありません</source>
        <translation>見出し行に列 \1 がありません</translation>
    </message>
    <message>
        <source>ファイルが空です（見出し行がありません）</source>
        <translation>ファイルが空です（見出し行がありません）</translation>
    </message>
    <message>
        <source>ファイルが大きすぎます（\1 バイト。読めるのは \2 バイトまでです）</source>
        <translation>ファイルが大きすぎます（\1 バイト。読めるのは \2 バイトまでです）</translation>
    </message>
    <message>
        <source>ファイルが大きすぎます（読めるのは \1 バイトまでです）</source>
        <translation>ファイルが大きすぎます（読めるのは \1 バイトまでです）</translation>
    </message>
    <message>
        <source>展開すると大きくなりすぎるため読みません</source>
        <translation>展開すると大きくなりすぎるため読みません</translation>
    </message>
    <message>
        <source>zip ファイルが途中で切れています</source>
        <translation>zip ファイルが途中で切れています</translation>
    </message>
    <message>
        <source>zip ファイルに複数のデータ（\1）があります。取り込むものを展開してから選んでください</source>
        <translation>zip ファイルに複数のデータ（\1）があります。取り込むものを展開してから選んでください</translation>
    </message>
    <message>
        <source>zip ファイルに「\1」が複数あります。最初のものを読みます</source>
        <translation>zip ファイルに「\1」が複数あります。最初のものを読みます</translation>
    </message>
    <message>
        <source>通常のファイルではありません</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <source>置き換えの記録を書けません</source>
        <translation>置き換えの記録を書けません</translation>
    </message>
    <message>
        <source>新しいファイルを置けません</source>
        <translation>新しいファイルを置けません</translation>
    </message>
    <message>
        <source>前のファイルを削除できません</source>
        <translation>前のファイルを削除できません</translation>
    </message>
    <message>
        <source>リンク先に書き込めません</source>
        <translation>リンク先に書き込めません</translation>
    </message>
    <message>
        <source>リンク先が別の種類のファイルです</source>
        <translation>リンク先が別の種類のファイルです</translation>
    </message>
    <message>
        <source>リンク先が通常のファイルではありません</source>
        <translation>リンク先が通常のファイルではありません</translation>
    </message>
    <message>
        <source>フォルダーを作れません</source>
        <translation>フォルダーを作れません</translation>
    </message>
    <message>
        <source>前の時刻ファイルを削除できません</source>
        <translation>前の時刻ファイルを削除できません</translation>
    </message>
    <message>
        <source>中止しました</source>
        <translation>中止しました</translation>
    </message>
    <message>
        <source>名前</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>読み</source>
        <translation>読み</translation>
    </message>
    <message>
        <source>行先</source>
        <translation>行先</translation>
    </message>
    <message>
        <source>停留所 ID</source>
        <translation>停留所 ID</translation>
    </message>
    <message>
        <source>。時刻は書き出しません</source>
        <translation>。時刻は書き出しません</translation>
    </message>
    <message>
        <source>：</source>
        <translation>：</translation>
    </message>
    <message>
        <source>データに問題があります</source>
        <translation>データに問題があります</translation>
    </message>
    <message>
        <source>名前</source>
        <comment>after the</comment>
        <translation>名前</translation>
    </message>
    <message>
        <source>読み</source>
        <comment>after the</comment>
        <translation>読み</translation>
    </message>
    <message>
        <source>行先</source>
        <comment>after the</comment>
        <translation>行先</translation>
    </message>
    <message>
        <source>停留所 ID</source>
        <comment>after the</comment>
        <translation>停留所 ID</translation>
    </message>
    <message>
        <source>%1 行目</source>
        <comment>several lines</comment>
        <translation>%1 行目</translation>
    </message>
    <message>
        <source>%1 行目</source>
        <translation>%1 行目</translation>
    </message>
    <message>
        <source>%1 の %2 行目</source>
        <comment>several lines</comment>
        <translation>%1 の %2 行目</translation>
    </message>
    <message>
        <source>%1 の %2 行目</source>
        <translation>%1 の %2 行目</translation>
    </message>
    <message>
        <source>便「\1」はのりば「\2」（\3）を \4 番目と \5 番目の 2 回通ります。始発と終点が同じです</source>
        <translation>便「\1」はのりば「\2」（\3）を \4 番目と \5 番目の 2 回通ります。始発と終点が同じです</translation>
    </message>
    <message>
        <source>便「\1」はのりば「\2」（\3）を \4 番目と \5 番目の 2 回通ります。2 回の運賃は違います（\6 番目から \7 円と \8 円）</source>
        <translation>便「\1」はのりば「\2」（\3）を \4 番目と \5 番目の 2 回通ります。2 回の運賃は違います（\6 番目から \7 円と \8 円）</translation>
    </message>
    <message>
        <source>便「\1」はのりば「\2」（\3）を \4 番目と \5 番目の 2 回通ります。前のどの停留所からも 2 回の運賃は同じです</source>
        <translation>便「\1」はのりば「\2」（\3）を \4 番目と \5 番目の 2 回通ります。前のどの停留所からも 2 回の運賃は同じです</translation>
    </message>
    <message>
        <source>便「\1」はのりば「\2」（\3）を \4 番目と \5 番目の 2 回通ります。その運賃は問題として挙げています</source>
        <translation>便「\1」はのりば「\2」（\3）を \4 番目と \5 番目の 2 回通ります。その運賃は問題として挙げています</translation>
    </message>
    <message>
        <source>路線「\1」の運賃の規則がありません。運賃はすべて 0 になります</source>
        <translation>路線「\1」の運賃の規則がありません。運賃はすべて 0 になります</translation>
    </message>
    <message>
        <source>路線「\2」では、ほかに \1 組の停留所の間の運賃がありません</source>
        <translation>路線「\2」では、ほかに \1 組の停留所の間の運賃がありません</translation>
    </message>
    <message>
        <source>路線「\2」では、ほかに \1 組の停留所の間の運賃が複数あります</source>
        <translation>路線「\2」では、ほかに \1 組の停留所の間の運賃が複数あります</translation>
    </message>
    <message>
        <source>行先「\1」に読みがありません。放送ではそのまま読みます</source>
        <translation>行先「\1」に読みがありません。放送ではそのまま読みます</translation>
    </message>
    <message>
        <source>この行の項目は \1 個ですが、見出し行（\2 行目）は \3 個です</source>
        <translation>この行の項目は \1 個ですが、見出し行（\2 行目）は \3 個です</translation>
    </message>
    <message>
        <source>zip ファイルに名前に NUL 文字のあるファイル（「\1」）があるため読みません</source>
        <translation>zip ファイルに名前に NUL 文字のあるファイル（「\1」）があるため読みません</translation>
    </message>
    <message>
        <source>ほか %1 か所</source>
        <translation>ほか %1 か所</translation>
    </message>
    <message>
        <source>\1 バイトより長い項目があります</source>
        <translation>\1 バイトより長い項目があります</translation>
    </message>
    <message>
        <source>引用符で始まる項目が閉じていません</source>
        <translation>引用符で始まる項目が閉じていません</translation>
    </message>
    <message>
        <source>CSV の書き方が正しくありません（引用符の後に余分な文字があります）</source>
        <translation>CSV の書き方が正しくありません（引用符の後に余分な文字があります）</translation>
    </message>
    <message>
        <source>ファイルを読めません</source>
        <translation>ファイルを読めません</translation>
    </message>
</context>
<context>
    <name>FileReplace</name>
    <message>
        <source>not a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <source>the link leads nowhere that can be written</source>
        <translation>リンクの先に書き込めません</translation>
    </message>
    <message>
        <source>the link leads to something other than a regular file</source>
        <translation>リンクの先が通常のファイルではありません</translation>
    </message>
    <message>
        <source>the link leads to a file of another kind</source>
        <translation>リンクの先が別の種類のファイルです</translation>
    </message>
</context>
<context>
    <name>FileSystem</name>
    <message>
        <source>ファイルが見つかりません。</source>
        <translation>ファイルが見つかりません。</translation>
    </message>
    <message>
        <source>パスが見つかりません。</source>
        <translation>パスが見つかりません。</translation>
    </message>
    <message>
        <source>アクセスが拒否されました。</source>
        <translation>アクセスが拒否されました。</translation>
    </message>
    <message>
        <source>パス名が無効です。フォルダーはファイルとして読み込めません。</source>
        <translation>パス名が無効です。フォルダーはファイルとして読み込めません。</translation>
    </message>
    <message>
        <source>デバイス I/O エラーです。</source>
        <translation>デバイス I/O エラーです。</translation>
    </message>
    <message>
        <source>ファイル名が長すぎます。</source>
        <translation>ファイル名が長すぎます。</translation>
    </message>
    <message>
        <source>開いているファイルが多すぎます。</source>
        <translation>開いているファイルが多すぎます。</translation>
    </message>
    <message>
        <source>メモリが不足しています。</source>
        <translation>メモリが不足しています。</translation>
    </message>
    <message>
        <source>シンボリックリンクの階層が深すぎます。</source>
        <translation>シンボリックリンクの階層が深すぎます。</translation>
    </message>
    <message>
        <source>デバイスが利用できません。</source>
        <translation>デバイスが利用できません。</translation>
    </message>
    <message>
        <source>ファイルを読み込めません (エラー番号 %1)。</source>
        <translation>ファイルを読み込めません (エラー番号 %1)。</translation>
    </message>
    <message>
        <source>パス名が無効です。ファイル以外のものは読み込めません。</source>
        <translation>パス名が無効です。ファイル以外のものは読み込めません。</translation>
    </message>
    <message>
        <source>読み取り専用のファイルシステムです。</source>
        <translation>読み取り専用のファイルシステムです。</translation>
    </message>
    <message>
        <source>ディスクに空きがありません。</source>
        <translation>ディスクに空きがありません。</translation>
    </message>
</context>
<context>
    <name>FolderPage</name>
    <message>
        <source>運賃データ(*.hy3)のあるフォルダー：</source>
        <translation>運賃データ(*.hy3)のあるフォルダー：</translation>
    </message>
    <message>
        <source>放送用データ(*****Tp.csv)のあるフォルダー：</source>
        <translation>放送用データ(*****Tp.csv)のあるフォルダー：</translation>
    </message>
    <message>
        <source>上記運賃データの場所をエクスプローラで開く</source>
        <translation>上記運賃データの場所をエクスプローラで開く</translation>
    </message>
    <message>
        <source>上記放送用データの場所をエクスプローラで開く</source>
        <translation>上記放送用データの場所をエクスプローラで開く</translation>
    </message>
    <message>
        <source>GTFS-JP から取り込む…</source>
        <translation>GTFS-JP から取り込む…</translation>
    </message>
    <message>
        <source>運賃データ(*.hy3)のあるフォルダー</source>
        <translation>運賃データ(*.hy3)のあるフォルダー</translation>
    </message>
    <message>
        <source>放送用データ(*****Tp.csv)のあるフォルダー</source>
        <translation>放送用データ(*****Tp.csv)のあるフォルダー</translation>
    </message>
    <message>
        <source>を選択</source>
        <translation>を選択</translation>
    </message>
    <message>
        <source>システムに合わせる</source>
        <translation>システムに合わせる</translation>
    </message>
    <message>
        <source>表示の言語：</source>
        <translation>表示の言語：</translation>
    </message>
    <message>
        <source>表示の言語</source>
        <translation>表示の言語</translation>
    </message>
    <message>
        <source>（次に起動したときから）</source>
        <translation>（次に起動したときから）</translation>
    </message>
    <message>
        <source>路線データの編集…</source>
        <translation>路線データの編集…</translation>
    </message>
    <message>
        <source>路線データの編集</source>
        <translation>路線データの編集</translation>
    </message>
    <message>
        <source>ブラウザーに表示を配信する</source>
        <translation>ブラウザーに表示を配信する</translation>
    </message>
    <message>
        <source>このコンピューターだけ</source>
        <translation>このコンピューターだけ</translation>
    </message>
    <message>
        <source>ネットワークのすべての機器</source>
        <translation>ネットワークのすべての機器</translation>
    </message>
    <message>
        <source>配信の相手</source>
        <translation>配信の相手</translation>
    </message>
    <message>
        <source>配信のポート</source>
        <translation>配信のポート</translation>
    </message>
    <message>
        <source>ポート：</source>
        <translation>ポート：</translation>
    </message>
    <message>
        <source>起動ごとに新しく作る</source>
        <translation>起動ごとに新しく作る</translation>
    </message>
    <message>
        <source>操作のトークン</source>
        <translation>操作のトークン</translation>
    </message>
    <message>
        <source>トークン：</source>
        <translation>トークン：</translation>
    </message>
    <message>
        <source>同じネットワークのだれでも表示を見られます。操作にはトークンが要ります。</source>
        <translation>同じネットワークのだれでも表示を見られます。操作にはトークンが要ります。</translation>
    </message>
    <message>
        <source>路線一覧…</source>
        <translation>路線一覧…</translation>
    </message>
    <message>
        <source>路線一覧</source>
        <translation>路線一覧</translation>
    </message>
</context>
<context>
    <name>GtfsImportDialog</name>
    <message>
        <source>GTFS-JP から取り込む</source>
        <translation>GTFS-JP から取り込む</translation>
    </message>
    <message>
        <source>時刻なし</source>
        <translation>時刻なし</translation>
    </message>
    <message>
        <source>（</source>
        <translation>（</translation>
    </message>
    <message>
        <source>）</source>
        <translation>）</translation>
    </message>
    <message>
        <source>%1:%2 発（%3）</source>
        <translation>%1:%2 発（%3）</translation>
    </message>
    <message>
        <source>この GTFS には運賃がありません。運賃 0 で取り込めます</source>
        <translation>この GTFS には運賃がありません。運賃 0 で取り込めます</translation>
    </message>
    <message>
        <source>GTFS-JP の zip ファイル(*.zip)</source>
        <translation>GTFS-JP の zip ファイル(*.zip)</translation>
    </message>
    <message>
        <source>フォルダー %1 は読み取り専用のため書き込めません。</source>
        <translation>フォルダー %1 は読み取り専用のため書き込めません。</translation>
    </message>
    <message>
        <source>設定... の「運賃データと放送用データ」で書き込めるフォルダーを選んでください。</source>
        <translation>設定... の「運賃データと放送用データ」で書き込めるフォルダーを選んでください。</translation>
    </message>
    <message>
        <source>GTFS-JP の zip ファイルかフォルダーを選んでください。</source>
        <translation>GTFS-JP の zip ファイルかフォルダーを選んでください。</translation>
    </message>
    <message>
        <source>読み込みを中止しました。</source>
        <translation>読み込みを中止しました。</translation>
    </message>
    <message>
        <source>取り込みを中止しました。</source>
        <translation>取り込みを中止しました。</translation>
    </message>
    <message>
        <source>zip ファイル...</source>
        <translation>zip ファイル...</translation>
    </message>
    <message>
        <source>フォルダー...</source>
        <translation>フォルダー...</translation>
    </message>
    <message>
        <source>読み込む</source>
        <translation>読み込む</translation>
    </message>
    <message>
        <source>GTFS-JP のデータ（zip ファイルまたはフォルダー）：</source>
        <translation>GTFS-JP のデータ（zip ファイルまたはフォルダー）：</translation>
    </message>
    <message>
        <source>進み具合</source>
        <translation>進み具合</translation>
    </message>
    <message>
        <source>中止</source>
        <translation>中止</translation>
    </message>
    <message>
        <source>路線：</source>
        <translation>路線：</translation>
    </message>
    <message>
        <source>行先</source>
        <translation>行先</translation>
    </message>
    <message>
        <source>停留所数</source>
        <translation>停留所数</translation>
    </message>
    <message>
        <source>始発</source>
        <translation>始発</translation>
    </message>
    <message>
        <source>終着</source>
        <translation>終着</translation>
    </message>
    <message>
        <source>便数</source>
        <translation>便数</translation>
    </message>
    <message>
        <source>運行パターン：</source>
        <translation>運行パターン：</translation>
    </message>
    <message>
        <source>のりばの名前をそのまま使う（親停留所の名前にしない）</source>
        <translation>のりばの名前をそのまま使う（親停留所の名前にしない）</translation>
    </message>
    <message>
        <source>系統番号：</source>
        <translation>系統番号：</translation>
    </message>
    <message>
        <source>書き出し先</source>
        <translation>書き出し先</translation>
    </message>
    <message>
        <source>取り込みの問題：</source>
        <translation>取り込みの問題：</translation>
    </message>
    <message>
        <source>取り込む</source>
        <translation>取り込む</translation>
    </message>
    <message>
        <source>それでも書き出す</source>
        <translation>それでも書き出す</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>GTFS-JP の zip ファイルの選択</source>
        <translation>GTFS-JP の zip ファイルの選択</translation>
    </message>
    <message>
        <source>GTFS-JP のフォルダーを選択してください</source>
        <translation>GTFS-JP のフォルダーを選択してください</translation>
    </message>
    <message>
        <source>路線と運行パターンを読み込んでいます...</source>
        <translation>路線と運行パターンを読み込んでいます...</translation>
    </message>
    <message>
        <source>読み込めませんでした：</source>
        <translation>読み込めませんでした：</translation>
    </message>
    <message>
        <source>GTFS-JP のデータを読み込めませんでした。</source>
        <translation>GTFS-JP のデータを読み込めませんでした。</translation>
    </message>
    <message>
        <source>%1 路線を読み込みました。路線と運行パターンを選んでください。</source>
        <translation>%1 路線を読み込みました。路線と運行パターンを選んでください。</translation>
    </message>
    <message>
        <source>取り込んでいます...</source>
        <translation>取り込んでいます...</translation>
    </message>
    <message>
        <source>取り込めませんでした：</source>
        <translation>取り込めませんでした：</translation>
    </message>
    <message>
        <source>この運行パターンは取り込めませんでした。</source>
        <translation>この運行パターンは取り込めませんでした。</translation>
    </message>
    <message>
        <source>注意：</source>
        <translation>注意：</translation>
    </message>
    <message>
        <source>この GTFS には運賃がありません。運賃 0 で取り込みますか？</source>
        <translation>この GTFS には運賃がありません。運賃 0 で取り込みますか？</translation>
    </message>
    <message>
        <source>書き出していません。「それでも書き出す」で運賃 0 のまま書き出せます。</source>
        <translation>書き出していません。「それでも書き出す」で運賃 0 のまま書き出せます。</translation>
    </message>
    <message>
        <source>問題が %1 件あるため、書き出していません。「それでも書き出す」で書き出せます（見つからない運賃は 0、使えない文字は「?」になります）。</source>
        <translation>問題が %1 件あるため、書き出していません。「それでも書き出す」で書き出せます（見つからない運賃は 0、使えない文字は「?」になります）。</translation>
    </message>
    <message>
        <source>書き出し先：</source>
        <translation>書き出し先：</translation>
    </message>
    <message>
        <source>書き出し先：運賃データ </source>
        <translation>書き出し先：運賃データ </translation>
    </message>
    <message>
        <source>、放送用データ </source>
        <translation>、放送用データ </translation>
    </message>
    <message>
        <source>系統 %1 の運賃データ（%2）はすでにあります。置き換えますか？</source>
        <translation>系統 %1 の運賃データ（%2）はすでにあります。置き換えますか？</translation>
    </message>
    <message>
        <source>書き出していません。</source>
        <translation>書き出していません。</translation>
    </message>
    <message>
        <source>書き出せませんでした：</source>
        <translation>書き出せませんでした：</translation>
    </message>
    <message>
        <source>書き出せませんでした。</source>
        <translation>書き出せませんでした。</translation>
    </message>
    <message>
        <source>系統 %1 を書き出しました（%2 停留所）。</source>
        <translation>系統 %1 を書き出しました（%2 停留所）。</translation>
    </message>
    <message>
        <source>系統 %1 を取り込みました。今すぐこの系統を設定しますか？</source>
        <translation>系統 %1 を取り込みました。今すぐこの系統を設定しますか？</translation>
    </message>
    <message>
        <source>（系統 %1 区間 1 でリセットします）</source>
        <translation>（系統 %1 区間 1 でリセットします）</translation>
    </message>
    <message>
        <source>状態</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>停留所名または路線名で探す</source>
        <translation>停留所名または路線名で探す</translation>
    </message>
    <message>
        <source>路線の検索：</source>
        <translation>路線の検索：</translation>
    </message>
    <message>
        <source>「%1」に合う路線はありません。</source>
        <translation>「%1」に合う路線はありません。</translation>
    </message>
    <message>
        <source>「%1」に合う路線は %2 路線です。</source>
        <translation>「%1」に合う路線は %2 路線です。</translation>
    </message>
    <message>
        <source>英語の放送も入れる（The next stop is …）</source>
        <translation>英語の放送も入れる（The next stop is …）</translation>
    </message>
    <message>
        <source>英語の放送も入れる</source>
        <translation>英語の放送も入れる</translation>
    </message>
    <message>
        <source>編集で開く</source>
        <translation>編集で開く</translation>
    </message>
    <message>
        <source>一覧で表示</source>
        <translation>一覧で表示</translation>
    </message>
    <message>
        <source>空いている最初の番号、系統 %1 に書き出しました（%2 停留所）。</source>
        <translation>空いている最初の番号、系統 %1 に書き出しました（%2 停留所）。</translation>
    </message>
    <message>
        <source>系統 %1 を表示器に設定</source>
        <translation>系統 %1 を表示器に設定</translation>
    </message>
    <message>
        <source>系統 %1 を編集で開く</source>
        <translation>系統 %1 を編集で開く</translation>
    </message>
    <message>
        <source>系統 %1 を一覧で表示</source>
        <translation>系統 %1 を一覧で表示</translation>
    </message>
    <message>
        <source>放送文ごとに英語の文を加えます。名前は路線データの英語名、なければ読みのローマ字です。</source>
        <translation>放送文ごとに英語の文を加えます。名前は路線データの英語名、なければ読みのローマ字です。</translation>
    </message>
    <message>
        <source>表示器に設定</source>
        <translation>表示器に設定</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>プロシージャの呼び出し、または引数が不正です。</source>
        <translation>プロシージャの呼び出し、または引数が不正です。</translation>
    </message>
</context>
<context>
    <name>IniIo</name>
    <message>
        <source>エラー Code:</source>
        <translation>エラー Code:</translation>
    </message>
    <message>
        <source><byte value="xd"/>
内容:</source>
        <translation><byte value="xd"/>
内容:</translation>
    </message>
    <message>
        <source>パス名が無効です。</source>
        <translation>パス名が無効です。</translation>
    </message>
    <message>
        <source>パスが見つかりません。</source>
        <translation>パスが見つかりません。</translation>
    </message>
    <message>
        <source>書き込みできません。</source>
        <translation>書き込みできません。</translation>
    </message>
    <message>
        <source><byte value="xd"/>
モジュール:mdlIniIo.LoadIni()</source>
        <translation><byte value="xd"/>
モジュール:mdlIniIo.LoadIni()</translation>
    </message>
</context>
<context>
    <name>KeyboardShortcuts</name>
    <message>
        <source>キー: </source>
        <translation>キー: </translation>
    </message>
</context>
<context>
    <name>LateGtfsImport</name>
    <message>
        <source>GTFS-JP からの取り込みを開けません（%1）</source>
        <translation>GTFS-JP からの取り込みを開けません（%1）</translation>
    </message>
</context>
<context>
    <name>LateModule</name>
    <message>
        <source>%1 に %2 がありません</source>
        <translation>%1 に %2 がありません</translation>
    </message>
    <message>
        <source>モジュールがありません</source>
        <translation>モジュールがありません</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>ミモザ盤Ver4</source>
        <translation>ミモザ盤Ver4</translation>
    </message>
</context>
<context>
    <name>MixedScriptSynthesiser</name>
    <message>
        <source>英語の音声なし（%1）</source>
        <translation>英語の音声なし（%1）</translation>
    </message>
</context>
<context>
    <name>OpenJTalkFiles</name>
    <message>
        <source> がありません</source>
        <translation> がありません</translation>
    </message>
</context>
<context>
    <name>OptionChoosers</name>
    <message>
        <source>フォルダーを選択してください</source>
        <translation>フォルダーを選択してください</translation>
    </message>
</context>
<context>
    <name>PanelPage</name>
    <message>
        <source>1,2,3... 70 （既定の表示）</source>
        <translation>1,2,3... 70 （既定の表示）</translation>
    </message>
    <message>
        <source>「なし」、1,2... 69</source>
        <translation>「なし」、1,2... 69</translation>
    </message>
    <message>
        <source>「なし」、2,3... 70</source>
        <translation>「なし」、2,3... 70</translation>
    </message>
    <message>
        <source>「無券」、1,2... 69</source>
        <translation>「無券」、1,2... 69</translation>
    </message>
    <message>
        <source>「無券」、2,3... 70</source>
        <translation>「無券」、2,3... 70</translation>
    </message>
    <message>
        <source>「券なし」、1,2... 69</source>
        <translation>「券なし」、1,2... 69</translation>
    </message>
    <message>
        <source>「券なし」、2,3... 70</source>
        <translation>「券なし」、2,3... 70</translation>
    </message>
    <message>
        <source>「券無し」、1,2... 69</source>
        <translation>「券無し」、1,2... 69</translation>
    </message>
    <message>
        <source>「券無し」、2,3... 70</source>
        <translation>「券無し」、2,3... 70</translation>
    </message>
    <message>
        <source>(無地)、1,2... 69</source>
        <translation>(無地)、1,2... 69</translation>
    </message>
    <message>
        <source>(無地)、2,3... 70</source>
        <translation>(無地)、2,3... 70</translation>
    </message>
    <message>
        <source>ビットマップ(*.bmp)</source>
        <translation>ビットマップ(*.bmp)</translation>
    </message>
    <message>
        <source>GIF画像(*.gif)</source>
        <translation>GIF画像(*.gif)</translation>
    </message>
    <message>
        <source>JPEG画像(*.jpg)</source>
        <translation>JPEG画像(*.jpg)</translation>
    </message>
    <message>
        <source>整理券番号自動表示機能を使用</source>
        <translation>整理券番号自動表示機能を使用</translation>
    </message>
    <message>
        <source>※ユーザーパネルに直接番号をデザインしている場合には上記チェックをOFFにしてください。</source>
        <translation>※ユーザーパネルに直接番号をデザインしている場合には上記チェックをOFFにしてください。</translation>
    </message>
    <message>
        <source>整理券番号のバックライトカラー(文字色)</source>
        <translation>整理券番号のバックライトカラー(文字色)</translation>
    </message>
    <message>
        <source>：</source>
        <translation>：</translation>
    </message>
    <message>
        <source>整理券番号表示設定</source>
        <translation>整理券番号表示設定</translation>
    </message>
    <message>
        <source>数字が1桁の番号は頭に0を付け足す</source>
        <translation>数字が1桁の番号は頭に0を付け足す</translation>
    </message>
    <message>
        <source>本体パネル</source>
        <translation>本体パネル</translation>
    </message>
    <message>
        <source>内蔵しているパネルを自動で割り当てる</source>
        <translation>内蔵しているパネルを自動で割り当てる</translation>
    </message>
    <message>
        <source>個別に設定する</source>
        <translation>個別に設定する</translation>
    </message>
    <message>
        <source>バックライトOFF時の画像：</source>
        <translation>バックライトOFF時の画像：</translation>
    </message>
    <message>
        <source>ON1の画像：</source>
        <translation>ON1の画像：</translation>
    </message>
    <message>
        <source>ON2の画像：</source>
        <translation>ON2の画像：</translation>
    </message>
    <message>
        <source>※ユーザーパネルには、現在の機種に対応の画像をご使用ください。大きいパネルの場合、はみ出た部分（右・下）が切り取られます。逆に小さいパネルの場合は左上から表示され、余白部分はグレーになりますのでご注意ください。</source>
        <translation>※ユーザーパネルには、現在の機種に対応の画像をご使用ください。大きいパネルの場合、はみ出た部分（右・下）が切り取られます。逆に小さいパネルの場合は左上から表示され、余白部分はグレーになりますのでご注意ください。</translation>
    </message>
    <message>
        <source>内蔵</source>
        <translation>内蔵</translation>
    </message>
    <message>
        <source>ユーザーパネル</source>
        <translation>ユーザーパネル</translation>
    </message>
    <message>
        <source>パネル画像の選択</source>
        <translation>パネル画像の選択</translation>
    </message>
    <message>
        <source>整理券番号の文字色 </source>
        <translation>整理券番号の文字色 </translation>
    </message>
    <message>
        <source>%1の画像</source>
        <translation>%1の画像</translation>
    </message>
    <message>
        <source>：内蔵</source>
        <translation>：内蔵</translation>
    </message>
    <message>
        <source>：ユーザーパネル</source>
        <translation>：ユーザーパネル</translation>
    </message>
    <message>
        <source>のファイル</source>
        <translation>のファイル</translation>
    </message>
    <message>
        <source>を選択</source>
        <translation>を選択</translation>
    </message>
</context>
<context>
    <name>PlgInfoLines</name>
    <message>
        <source>---&gt; 可能</source>
        <translation>---&gt; 可能</translation>
    </message>
    <message>
        <source>---&gt; 不可</source>
        <translation>---&gt; 不可</translation>
    </message>
    <message>
        <source>日付の印字 </source>
        <translation>日付の印字 </translation>
    </message>
    <message>
        <source>時刻の印字 </source>
        <translation>時刻の印字 </translation>
    </message>
    <message>
        <source>系統番号の印字 </source>
        <translation>系統番号の印字 </translation>
    </message>
    <message>
        <source>停名の印字 </source>
        <translation>停名の印字 </translation>
    </message>
    <message>
        <source>バーコード印字 </source>
        <translation>バーコード印字 </translation>
    </message>
    <message>
        <source>バーコード本数 ---&gt; </source>
        <translation>バーコード本数 ---&gt; </translation>
    </message>
    <message>
        <source>バーコード系統方式 </source>
        <translation>バーコード系統方式 </translation>
    </message>
    <message>
        <source>---&gt; 連番式</source>
        <translation>---&gt; 連番式</translation>
    </message>
    <message>
        <source>---&gt; 系統番号＋往復フラグ</source>
        <translation>---&gt; 系統番号＋往復フラグ</translation>
    </message>
    <message>
        <source>設定可能な系統範囲 ---&gt; 1 ～ </source>
        <translation>設定可能な系統範囲 ---&gt; 1 ～ </translation>
    </message>
    <message>
        <source>停留所認識範囲 ---&gt; </source>
        <translation>停留所認識範囲 ---&gt; </translation>
    </message>
    <message>
        <source> ～ </source>
        <translation> ～ </translation>
    </message>
    <message>
        <source>社名切り替え:</source>
        <translation>社名切り替え:</translation>
    </message>
</context>
<context>
    <name>ReadingDialog</name>
    <message>
        <source>停留所の読み</source>
        <translation>停留所の読み</translation>
    </message>
    <message>
        <source>「%1」の読み</source>
        <translation>「%1」の読み</translation>
    </message>
    <message>
        <source>「%1」の読み（ひらがな）：</source>
        <translation>「%1」の読み（ひらがな）：</translation>
    </message>
    <message>
        <source>決定と取消</source>
        <translation>決定と取消</translation>
    </message>
    <message>
        <source>空のままにすると、音声が漢字の読みを推測します（違う読みになることがあります）。</source>
        <translation>空のままにすると、音声が漢字の読みを推測します（違う読みになることがあります）。</translation>
    </message>
    <message>
        <source>音声の読みです。違うときは直してください。</source>
        <translation>音声の読みです。違うときは直してください。</translation>
    </message>
</context>
<context>
    <name>RecordedRun</name>
    <message>
        <source>%1: unknown video format; the file name ends in one of %2.</source>
        <translation>%1: 動画の形式がわかりません。ファイル名の末尾は %2 のいずれかにします。</translation>
    </message>
    <message>
        <source>%1: cannot be written (%2)</source>
        <translation>%1: 書き込めません（%2）</translation>
    </message>
    <message>
        <source>%1 of video (%2 frames)</source>
        <translation>映像 %1（%2 フレーム）</translation>
    </message>
    <message>
        <source>%1 of video is longer than --max-length %2 (minutes); give a larger --max-length to record it.</source>
        <translation>映像 %1 は --max-length %2（分）より長くなります。撮るには --max-length を大きくしてください。</translation>
    </message>
    <message>
        <source>the take reached --max-length %1 (minutes) and ends there.</source>
        <translation>--max-length %1（分）に達したので、そこで終わります。</translation>
    </message>
    <message>
        <source>recording needs its module (%1).</source>
        <translation>録画には録画モジュールが必要です（%1）。</translation>
    </message>
</context>
<context>
    <name>RouteChecks</name>
    <message>
        <source>「%1」はシフトJIS（コードページ932）で書けません</source>
        <translation>「%1」はシフトJIS（コードページ932）で書けません</translation>
    </message>
    <message>
        <source>停留所が二つ以上要ります</source>
        <translation>停留所が二つ以上要ります</translation>
    </message>
    <message>
        <source>停留所名がありません</source>
        <translation>停留所名がありません</translation>
    </message>
    <message>
        <source>整理券番号 %1 は -32768〜32767 にありません</source>
        <translation>整理券番号 %1 は -32768〜32767 にありません</translation>
    </message>
    <message>
        <source>整理券 %1 からの運賃 %2 は 0〜32767 の整数ではありません</source>
        <translation>整理券 %1 からの運賃 %2 は 0〜32767 の整数ではありません</translation>
    </message>
    <message>
        <source>放送文に改行があります</source>
        <translation>放送文に改行があります</translation>
    </message>
</context>
<context>
    <name>RouteCsv</name>
    <message>
        <source>no ticket number after the stop name</source>
        <translation>停留所名の後に整理券番号がありません</translation>
    </message>
    <message>
        <source>ticket number &quot;%1&quot; is not a number from -32768 to 32767</source>
        <translation>整理券番号 &quot;%1&quot; が -32768 から 32767 の数ではありません</translation>
    </message>
    <message>
        <source>%1 fares: a stop holds at most %2</source>
        <translation>運賃が %1 あります: 一つの停留所に入るのは %2 までです</translation>
    </message>
    <message>
        <source>fare %1 &quot;%2&quot; is not a number from -32768 to 32767</source>
        <translation>運賃 %1 の &quot;%2&quot; が -32768 から 32767 の数ではありません</translation>
    </message>
    <message>
        <source>more than %1 stops</source>
        <translation>停留所が %1 を超えています</translation>
    </message>
</context>
<context>
    <name>RouteEditorWindow</name>
    <message>
        <source>路線データの編集</source>
        <translation>路線データの編集</translation>
    </message>
    <message>
        <source>停留所と運賃の表</source>
        <translation>停留所と運賃の表</translation>
    </message>
    <message>
        <source>放送文の表</source>
        <translation>放送文の表</translation>
    </message>
    <message>
        <source>保存の前に直すところ</source>
        <translation>保存の前に直すところ</translation>
    </message>
    <message>
        <source>▶ の列をクリックすると、その行を本体の音声と調整で読み上げます。右端は音声の読みです。</source>
        <translation>▶ の列をクリックすると、その行を本体の音声と調整で読み上げます。右端は音声の読みです。</translation>
    </message>
    <message>
        <source>読み上げの説明</source>
        <translation>読み上げの説明</translation>
    </message>
    <message>
        <source>表の区切り</source>
        <translation>表の区切り</translation>
    </message>
    <message>
        <source>停留所と運賃（行 r は整理券 1〜r−1 からの運賃。赤い線：表示器は 70 まで、運賃ファイルは 150 まで）</source>
        <translation>停留所と運賃（行 r は整理券 1〜r−1 からの運賃。赤い線：表示器は 70 まで、運賃ファイルは 150 まで）</translation>
    </message>
    <message>
        <source>放送</source>
        <translation>放送</translation>
    </message>
    <message>
        <source>確認</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>別の系統として保存…</source>
        <translation>別の系統として保存…</translation>
    </message>
    <message>
        <source>別の系統として保存</source>
        <translation>別の系統として保存</translation>
    </message>
    <message>
        <source>系統番号：</source>
        <translation>系統番号：</translation>
    </message>
    <message>
        <source>運賃表 CSV を読み込む…</source>
        <translation>運賃表 CSV を読み込む…</translation>
    </message>
    <message>
        <source>放送文 CSV を読み込む…</source>
        <translation>放送文 CSV を読み込む…</translation>
    </message>
    <message>
        <source>運賃表 CSV に書き出す…</source>
        <translation>運賃表 CSV に書き出す…</translation>
    </message>
    <message>
        <source>放送文 CSV に書き出す…</source>
        <translation>放送文 CSV に書き出す…</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>元に戻す</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>やり直し</source>
        <translation>やり直し</translation>
    </message>
    <message>
        <source>行を挿入</source>
        <translation>行を挿入</translation>
    </message>
    <message>
        <source>行を末尾に追加</source>
        <translation>行を末尾に追加</translation>
    </message>
    <message>
        <source>行を削除</source>
        <translation>行を削除</translation>
    </message>
    <message>
        <source>行を上へ</source>
        <translation>行を上へ</translation>
    </message>
    <message>
        <source>行を下へ</source>
        <translation>行を下へ</translation>
    </message>
    <message>
        <source>表計算から貼り付け</source>
        <translation>表計算から貼り付け</translation>
    </message>
    <message>
        <source>規則で埋める…</source>
        <translation>規則で埋める…</translation>
    </message>
    <message>
        <source>停留所から作る</source>
        <translation>停留所から作る</translation>
    </message>
    <message>
        <source>表示で確認</source>
        <translation>表示で確認</translation>
    </message>
    <message>
        <source>▶ 聞く</source>
        <translation>▶ 聞く</translation>
    </message>
    <message>
        <source>ファイル</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>編集</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>道具</source>
        <translation>道具</translation>
    </message>
    <message>
        <source>メニュー</source>
        <translation>メニュー</translation>
    </message>
    <message>
        <source>状態</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>系統 %1 のデータを読めません。空の路線から始めます。
%2</source>
        <translation>系統 %1 のデータを読めません。空の路線から始めます。
%2</translation>
    </message>
    <message>
        <source>系統 %1 はまだありません：新しい路線です</source>
        <translation>系統 %1 はまだありません：新しい路線です</translation>
    </message>
    <message>
        <source>路線データの編集 — 系統 %1</source>
        <translation>路線データの編集 — 系統 %1</translation>
    </message>
    <message>
        <source>停留所</source>
        <translation>停留所</translation>
    </message>
    <message>
        <source>%1：%2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>%1 %2 行：%3</source>
        <translation>%1 %2 行：%3</translation>
    </message>
    <message>
        <source>直すところはありません</source>
        <translation>直すところはありません</translation>
    </message>
    <message>
        <source>保存できません。下の「確認」の一覧を直してください（クリックでそのセルへ）。</source>
        <translation>保存できません。下の「確認」の一覧を直してください（クリックでそのセルへ）。</translation>
    </message>
    <message>
        <source>系統 %1 のデータはすでにあります。置き換えますか？（元のファイルは .bak に残します）</source>
        <translation>系統 %1 のデータはすでにあります。置き換えますか？（元のファイルは .bak に残します）</translation>
    </message>
    <message>
        <source>保存できませんでした。ファイルは元のままです。
%1</source>
        <translation>保存できませんでした。ファイルは元のままです。
%1</translation>
    </message>
    <message>
        <source>保存しました：%1</source>
        <translation>保存しました：%1</translation>
    </message>
    <message>
        <source>規則で埋める</source>
        <translation>規則で埋める</translation>
    </message>
    <message>
        <source> 円</source>
        <translation> 円</translation>
    </message>
    <message>
        <source>初乗り運賃</source>
        <translation>初乗り運賃</translation>
    </message>
    <message>
        <source>一停留所ごとの加算</source>
        <translation>一停留所ごとの加算</translation>
    </message>
    <message>
        <source>選んだセルだけ（外すと空のセルすべて）</source>
        <translation>選んだセルだけ（外すと空のセルすべて）</translation>
    </message>
    <message>
        <source>選んだセルだけ</source>
        <translation>選んだセルだけ</translation>
    </message>
    <message>
        <source>初乗り（一停留所）：</source>
        <translation>初乗り（一停留所）：</translation>
    </message>
    <message>
        <source>一停留所ごとに：</source>
        <translation>一停留所ごとに：</translation>
    </message>
    <message>
        <source>運賃は 10 円単位に切り上げます。</source>
        <translation>運賃は 10 円単位に切り上げます。</translation>
    </message>
    <message>
        <source>決定と取消</source>
        <translation>決定と取消</translation>
    </message>
    <message>
        <source>停留所が二つ以上要ります</source>
        <translation>停留所が二つ以上要ります</translation>
    </message>
    <message>
        <source>今の放送文を置き換えますか？</source>
        <translation>今の放送文を置き換えますか？</translation>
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
        <translation>表示できません。下の「確認」の一覧を直してください。</translation>
    </message>
    <message>
        <source>一時ファイルを書けません。
%1</source>
        <translation>一時ファイルを書けません。
%1</translation>
    </message>
    <message>
        <source>運賃表 CSV の読み込み</source>
        <translation>運賃表 CSV の読み込み</translation>
    </message>
    <message>
        <source>運賃表 CSV を読めません。表は元のままです。
%1</source>
        <translation>運賃表 CSV を読めません。表は元のままです。
%1</translation>
    </message>
    <message>
        <source>放送文 CSV の読み込み</source>
        <translation>放送文 CSV の読み込み</translation>
    </message>
    <message>
        <source>放送文 CSV を読めません。表は元のままです。
%1</source>
        <translation>放送文 CSV を読めません。表は元のままです。
%1</translation>
    </message>
    <message>
        <source>運賃表 CSV を読み込む</source>
        <translation>運賃表 CSV を読み込む</translation>
    </message>
    <message>
        <source>放送文 CSV を読み込む</source>
        <translation>放送文 CSV を読み込む</translation>
    </message>
    <message>
        <source>CSV (*.csv);;すべて (*)</source>
        <translation>CSV (*.csv);;すべて (*)</translation>
    </message>
    <message>
        <source>CSV UTF-8 (*.csv)</source>
        <translation>CSV UTF-8 (*.csv)</translation>
    </message>
    <message>
        <source>CSV シフトJIS (*.csv)</source>
        <translation>CSV シフトJIS (*.csv)</translation>
    </message>
    <message>
        <source>運賃表 CSV に書き出す</source>
        <translation>運賃表 CSV に書き出す</translation>
    </message>
    <message>
        <source>放送文 CSV に書き出す</source>
        <translation>放送文 CSV に書き出す</translation>
    </message>
    <message>
        <source>書き出せませんでした。
%1</source>
        <translation>書き出せませんでした。
%1</translation>
    </message>
    <message>
        <source>書き出しました：%1</source>
        <translation>書き出しました：%1</translation>
    </message>
    <message>
        <source>系統 %1 の変更を保存しますか？</source>
        <translation>系統 %1 の変更を保存しますか？</translation>
    </message>
    <message>
        <source>ヘルプ</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>この路線の出所…</source>
        <translation>この路線の出所…</translation>
    </message>
    <message>
        <source>クレジット…</source>
        <translation>クレジット…</translation>
    </message>
    <message>
        <source>路線の出所</source>
        <translation>路線の出所</translation>
    </message>
    <message>
        <source>出所：%1</source>
        <translation>出所：%1</translation>
    </message>
    <message>
        <source>記録なし</source>
        <translation>記録なし</translation>
    </message>
    <message>
        <source>系統 %1</source>
        <translation>系統 %1</translation>
    </message>
    <message>
        <source>読み込み中：%1</source>
        <translation>読み込み中：%1</translation>
    </message>
    <message>
        <source>開く（路線一覧）…</source>
        <translation>開く（路線一覧）…</translation>
    </message>
    <message>
        <source>新規</source>
        <translation>新規</translation>
    </message>
    <message>
        <source>路線データの編集の手引き</source>
        <translation>路線データの編集の手引き</translation>
    </message>
    <message>
        <source>新しい路線：系統 %1（空いている最初の番号）</source>
        <translation>新しい路線：系統 %1（空いている最初の番号）</translation>
    </message>
    <message>
        <source>読み上げ：%1</source>
        <translation>読み上げ：%1</translation>
    </message>
</context>
<context>
    <name>RouteListModel</name>
    <message>
        <source>（読めません）</source>
        <translation>（読めません）</translation>
    </message>
    <message>
        <source>（運賃データなし）</source>
        <translation>（運賃データなし）</translation>
    </message>
    <message>
        <source>%1 → %2</source>
        <translation>%1 → %2</translation>
    </message>
    <message>
        <source>あり</source>
        <translation>あり</translation>
    </message>
    <message>
        <source>なし</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>%1 から %2 まで</source>
        <translation>%1 から %2 まで</translation>
    </message>
    <message>
        <source>放送あり</source>
        <translation>放送あり</translation>
    </message>
    <message>
        <source>放送なし</source>
        <translation>放送なし</translation>
    </message>
    <message>
        <source>時刻あり</source>
        <translation>時刻あり</translation>
    </message>
    <message>
        <source>時刻なし</source>
        <translation>時刻なし</translation>
    </message>
    <message>
        <source>系統</source>
        <translation>系統</translation>
    </message>
    <message>
        <source>始発 → 終点</source>
        <translation>始発 → 終点</translation>
    </message>
    <message>
        <source>停留所数</source>
        <translation>停留所数</translation>
    </message>
    <message>
        <source>放送</source>
        <translation>放送</translation>
    </message>
    <message>
        <source>時刻</source>
        <translation>時刻</translation>
    </message>
    <message>
        <source>出どころ</source>
        <translation>出どころ</translation>
    </message>
    <message>
        <source>更新日時</source>
        <translation>更新日時</translation>
    </message>
</context>
<context>
    <name>RouteListWindow</name>
    <message>
        <source>路線一覧</source>
        <translation>路線一覧</translation>
    </message>
    <message>
        <source>運賃表 CSV に書き出す</source>
        <translation>運賃表 CSV に書き出す</translation>
    </message>
    <message>
        <source>CSV (*.csv)</source>
        <translation>CSV (*.csv)</translation>
    </message>
    <message>
        <source>停留所名か読みで探す</source>
        <translation>停留所名か読みで探す</translation>
    </message>
    <message>
        <source>検索(&amp;F)：</source>
        <translation>検索(&amp;F)：</translation>
    </message>
    <message>
        <source>路線の表</source>
        <translation>路線の表</translation>
    </message>
    <message>
        <source>表と路線図の区切り</source>
        <translation>表と路線図の区切り</translation>
    </message>
    <message>
        <source>表示器に設定</source>
        <translation>表示器に設定</translation>
    </message>
    <message>
        <source>編集で開く</source>
        <translation>編集で開く</translation>
    </message>
    <message>
        <source>複製</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>CSV に書き出す…</source>
        <translation>CSV に書き出す…</translation>
    </message>
    <message>
        <source>ごみ箱へ</source>
        <translation>ごみ箱へ</translation>
    </message>
    <message>
        <source>元に戻す</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>系統 N 区間 1 リセットと同じです（Enter）</source>
        <translation>系統 N 区間 1 リセットと同じです（Enter）</translation>
    </message>
    <message>
        <source>状態</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>読んでいます…</source>
        <translation>読んでいます…</translation>
    </message>
    <message>
        <source>路線がありません。「GTFS-JP から取り込む…」か路線データの編集で作れます。</source>
        <translation>路線がありません。「GTFS-JP から取り込む…」か路線データの編集で作れます。</translation>
    </message>
    <message>
        <source>路線 %1 件</source>
        <translation>路線 %1 件</translation>
    </message>
    <message>
        <source>系統 %1 を区間 1 で設定しました</source>
        <translation>系統 %1 を区間 1 で設定しました</translation>
    </message>
    <message>
        <source>複製できませんでした。
%1: %2</source>
        <translation>複製できませんでした。
%1: %2</translation>
    </message>
    <message>
        <source>複製できませんでした。
%1</source>
        <translation>複製できませんでした。
%1</translation>
    </message>
    <message>
        <source>系統 %1 を系統 %2 に複製しました</source>
        <translation>系統 %1 を系統 %2 に複製しました</translation>
    </message>
    <message>
        <source>書き出せませんでした。
%1</source>
        <translation>書き出せませんでした。
%1</translation>
    </message>
    <message>
        <source>書き出しました：%1</source>
        <translation>書き出しました：%1</translation>
    </message>
    <message>
        <source>書き出しました：%1、%2</source>
        <translation>書き出しました：%1、%2</translation>
    </message>
    <message>
        <source>ごみ箱に移せませんでした。路線は元のままです。
%1</source>
        <translation>ごみ箱に移せませんでした。路線は元のままです。
%1</translation>
    </message>
    <message>
        <source>系統 %1 をごみ箱に移しました（元に戻す：Ctrl+Z）</source>
        <translation>系統 %1 をごみ箱に移しました（元に戻す：Ctrl+Z）</translation>
    </message>
    <message>
        <source>系統 %1 は新しく作られています。戻せません。</source>
        <translation>系統 %1 は新しく作られています。戻せません。</translation>
    </message>
    <message>
        <source>ごみ箱から戻せませんでした。
%1</source>
        <translation>ごみ箱から戻せませんでした。
%1</translation>
    </message>
    <message>
        <source>系統 %1 を戻しました</source>
        <translation>系統 %1 を戻しました</translation>
    </message>
</context>
<context>
    <name>RouteSource</name>
    <message>
        <source>編集</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>サンプル</source>
        <translation>サンプル</translation>
    </message>
</context>
<context>
    <name>RouteSourceLines</name>
    <message>
        <source>GTFS-JP から取り込み</source>
        <translation>GTFS-JP から取り込み</translation>
    </message>
    <message>
        <source>路線データの編集で作成</source>
        <translation>路線データの編集で作成</translation>
    </message>
    <message>
        <source>サンプル</source>
        <translation>サンプル</translation>
    </message>
    <message>
        <source>出所: %1</source>
        <translation>出所: %1</translation>
    </message>
    <message>
        <source>発行者: %1</source>
        <translation>発行者: %1</translation>
    </message>
    <message>
        <source>路線: %1</source>
        <translation>路線: %1</translation>
    </message>
    <message>
        <source>フィード: %1</source>
        <translation>フィード: %1</translation>
    </message>
    <message>
        <source>フィードの版: %1</source>
        <translation>フィードの版: %1</translation>
    </message>
    <message>
        <source>ライセンス: %1</source>
        <translation>ライセンス: %1</translation>
    </message>
    <message>
        <source>編集日: %1</source>
        <translation>編集日: %1</translation>
    </message>
    <message>
        <source>取り込み日: %1</source>
        <translation>取り込み日: %1</translation>
    </message>
    <message>
        <source>出所: 記録なし</source>
        <translation>出所: 記録なし</translation>
    </message>
</context>
<context>
    <name>RouteStripPanel</name>
    <message>
        <source>路線図</source>
        <translation>路線図</translation>
    </message>
    <message>
        <source>SVG に書き出す…</source>
        <translation>SVG に書き出す…</translation>
    </message>
    <message>
        <source>PNG に書き出す…</source>
        <translation>PNG に書き出す…</translation>
    </message>
    <message>
        <source>印刷…</source>
        <translation>印刷…</translation>
    </message>
    <message>
        <source>路線図を SVG に書き出す</source>
        <translation>路線図を SVG に書き出す</translation>
    </message>
    <message>
        <source>路線図を PNG に書き出す</source>
        <translation>路線図を PNG に書き出す</translation>
    </message>
    <message>
        <source>路線図を印刷</source>
        <translation>路線図を印刷</translation>
    </message>
    <message>
        <source>路線図：</source>
        <translation>路線図：</translation>
    </message>
    <message>
        <source>路線図を書き出す</source>
        <translation>路線図を書き出す</translation>
    </message>
    <message>
        <source>表示中：%1</source>
        <translation>表示中：%1</translation>
    </message>
    <message>
        <source>路線図を書き出せませんでした。
%1</source>
        <translation>路線図を書き出せませんでした。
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
        <translation>--lang には ja か en を指定します（&quot;%1&quot; ではなく）</translation>
    </message>
    <message>
        <source>gtfs needs a command: routes or import</source>
        <translation>gtfs にはコマンドが必要です：routes または import</translation>
    </message>
    <message>
        <source>gtfs routes takes one feed folder or zip</source>
        <translation>gtfs routes にはフィードのフォルダーか zip を一つ指定します</translation>
    </message>
    <message>
        <source>unknown gtfs command &quot;%1&quot;</source>
        <translation>gtfs のコマンド &quot;%1&quot; はありません</translation>
    </message>
    <message>
        <source>--trip needs one trip id</source>
        <translation>--trip には便の ID を一つ指定します</translation>
    </message>
    <message>
        <source>--route-no needs one route number</source>
        <translation>--route-no には系統番号を一つ指定します</translation>
    </message>
    <message>
        <source>--out needs one folder</source>
        <translation>--out にはフォルダーを一つ指定します</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;</source>
        <translation>余分な引数 &quot;%1&quot; があります</translation>
    </message>
    <message>
        <source>gtfs import needs FEED, --trip, --route-no and --out</source>
        <translation>gtfs import には FEED、--trip、--route-no、--out が必要です</translation>
    </message>
    <message>
        <source>--route-no &quot;%1&quot; is not a route number from 1 to 99999</source>
        <translation>--route-no &quot;%1&quot; は 1 から 99999 の系統番号ではありません</translation>
    </message>
    <message>
        <source>routetool: %1; see --help</source>
        <translation>routetool: %1（--help を参照）</translation>
    </message>
    <message>
        <source>no command</source>
        <translation>コマンドがありません</translation>
    </message>
    <message>
        <source>%1 takes an input and an output file</source>
        <translation>%1 には入力ファイルと出力ファイルを指定します</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>コマンド &quot;%1&quot; はありません</translation>
    </message>
    <message>
        <source>tape takes csv2tp or tp2csv with an input and an output file, or pronounce</source>
        <translation>tape には csv2tp か tp2csv と入力・出力ファイル、または pronounce を指定します</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <translation>警告: %1</translation>
    </message>
    <message>
        <source>routetool: 1 fault in the feed: nothing written (--keep-going writes it anyway, a missing fare as 0)</source>
        <translation>routetool: フィードに問題が 1 件あるため、何も書き出していません（--keep-going では書き出し、見つからない運賃は 0）</translation>
    </message>
    <message>
        <source>routetool: %1 faults in the feed: nothing written (--keep-going writes it anyway, a missing fare as 0)</source>
        <translation>routetool: フィードに問題が %1 件あるため、何も書き出していません（--keep-going では書き出し、見つからない運賃は 0）</translation>
    </message>
    <message>
        <source>wrote %1 (%2 stops), %3 (%4 announcements)</source>
        <translation>%1（%2 停留所）と %3（%4 放送）を書き出しました</translation>
    </message>
    <message>
        <source> and %1 (stop times)</source>
        <translation>。%1（停留所の時刻）も書き出しました</translation>
    </message>
    <message>
        <source> with 1 fault listed</source>
        <translation>（問題 1 件を表示）</translation>
    </message>
    <message>
        <source> with %1 faults listed</source>
        <translation>（問題 %1 件を表示）</translation>
    </message>
    <message>
        <source>these words, or the tool&apos;s version</source>
        <translation>この説明、またはツールの版</translation>
    </message>
    <message>
        <source>these messages in Japanese or English</source>
        <translation>このメッセージを日本語か英語で</translation>
    </message>
    <message>
        <source>fare table CSV (name, ticket number, fares 1..n) to a fare file</source>
        <translation>運賃表の CSV（停留所名、整理券番号、運賃 1..n）を運賃データに</translation>
    </message>
    <message>
        <source>fare file to a fare table CSV (UTF-8)</source>
        <translation>運賃データを運賃表の CSV（UTF-8）に</translation>
    </message>
    <message>
        <source>the feed&apos;s routes and the stop patterns of their trips</source>
        <translation>フィードの路線と、その便の停留所の並び</translation>
    </message>
    <message>
        <source>usage:</source>
        <translation>使い方:</translation>
    </message>
    <message>
        <source>FEED is a feed folder or the operator&apos;s .zip (the feed at its top or in one folder)
exit codes: 0 done, 2 bad arguments, 3 an input cannot be read, 4 the data has faults (listed),
            5 an output cannot be written
</source>
        <translation>FEED はフィードのフォルダーか事業者の .zip（フィードが先頭か一つのフォルダーの中）
終了コード: 0 完了、2 引数の誤り、3 入力を読めない、4 データに問題がある（一覧を表示）、
            5 出力を書けない
</translation>
    </message>
    <message>
        <source>announcements CSV (UTF-8: text, step flag, sound flag)
to a broadcast data file (code page 932)</source>
        <translation>放送の CSV（UTF-8：文、送りフラグ、サウンドフラグ）を
放送用データ（コードページ 932）に</translation>
    </message>
    <message>
        <source>broadcast data file to an announcements CSV (UTF-8)</source>
        <translation>放送用データを放送の CSV（UTF-8）に</translation>
    </message>
    <message>
        <source>what the voice speaks, in katakana, one line each</source>
        <translation>音声が読む読みをカタカナで、一行ずつ</translation>
    </message>
    <message>
        <source>the same for standard input, one announcement a line</source>
        <translation>標準入力の一行ずつについて同じ</translation>
    </message>
    <message>
        <source>the same for a broadcast data file</source>
        <translation>放送用データについて同じ</translation>
    </message>
    <message>
        <source>broadcast data (the same exit codes):</source>
        <translation>放送用データ（終了コードは同じ）:</translation>
    </message>
    <message>
        <source>routetool: standard output: %1</source>
        <translation>routetool: 標準出力: %1</translation>
    </message>
    <message>
        <source>%1 bytes: larger than the %2 bytes an input may have</source>
        <translation>%1 バイト: 入力ファイルの上限 %2 バイトを超えています</translation>
    </message>
    <message>
        <source>voice: Open JTalk (dictionary %1)</source>
        <translation>音声: Open JTalk（辞書 %1）</translation>
    </message>
    <message>
        <source>voice: espeak-ng (Open JTalk: %1)</source>
        <translation>音声: espeak-ng（Open JTalk: %1）</translation>
    </message>
    <message>
        <source>no stop lines: a fare file needs at least one stop</source>
        <translation>停留所の行がありません: 運賃データには停留所が一つ以上必要です</translation>
    </message>
    <message>
        <source>the fare file holds no stops</source>
        <translation>運賃データに停留所がありません</translation>
    </message>
    <message>
        <source>the fare file counts more than %1 stops</source>
        <translation>運賃データの停留所数が %1 を超えています</translation>
    </message>
    <message>
        <source>the fare file ends before its last stop record</source>
        <translation>運賃データが最後の停留所の途中で終わっています</translation>
    </message>
    <message>
        <source>not a fare file with stops</source>
        <translation>停留所のある運賃データではありません</translation>
    </message>
    <message>
        <source>%1 stops, %2 → %3</source>
        <translation>停留所 %1、%2 → %3</translation>
    </message>
    <message>
        <source>version %1</source>
        <translation>版 %1</translation>
    </message>
    <message>
        <source>source: %1 (feed %2, imported %3), kept in %4</source>
        <translation>出どころ: %1（フィード %2、%3 に取り込み）、%4 に記録</translation>
    </message>
    <message>
        <source>publisher unknown</source>
        <translation>発行者不明</translation>
    </message>
    <message>
        <source>note: the feed names no licence; ask its publisher on what terms it may be shown</source>
        <translation>注意: フィードにライセンスの記載がありません。表示してよい条件を発行者に確かめてください</translation>
    </message>
    <message>
        <source>an output file given as - is standard output
</source>
        <translation>出力ファイルに - を指定すると標準出力に書きます
</translation>
    </message>
    <message>
        <source>info takes one fare file</source>
        <translation>info には運賃データを一つ指定します</translation>
    </message>
    <message>
        <source>no announcement lines: a broadcast file needs at least one</source>
        <translation>放送の行がありません: 放送データには一つ以上必要です</translation>
    </message>
    <message>
        <source>the broadcast file holds no announcements</source>
        <translation>放送データに放送がありません</translation>
    </message>
    <message>
        <source>routetool: standard input: %1</source>
        <translation>routetool: 標準入力: %1</translation>
    </message>
    <message>
        <source>routetool: standard input is not UTF-8</source>
        <translation>routetool: 標準入力が UTF-8 ではありません</translation>
    </message>
    <message>
        <source>routetool: announcement %1: the voice reads nothing in it (no word, kana or figure it can say)</source>
        <translation>routetool: 放送文 %1: 声で読めるものがありません（読める語・かな・数字がありません）</translation>
    </message>
    <message>
        <source>writes DIR/N.hy3, DIR/Ntp.csv, DIR/Ntimes.csv and
DIR/Nsource.json (where the route came from) for the trip;
faults of the feed stop it unless --keep-going (a missing fare is
then 0); --pole-names keeps the poles&apos; own names, not their
stations&apos;</source>
        <translation>便の DIR/N.hy3、DIR/Ntp.csv、DIR/Ntimes.csv と
DIR/Nsource.json（路線の出どころ）を書き出します。
フィードに問題があると止まります（--keep-going では書き出し、
見つからない運賃は 0）。--pole-names は親停留所ではなく
のりばの名前を使います</translation>
    </message>
    <message>
        <source>each announcement in English too (&quot;The next stop is NAME.&quot;):
the feed&apos;s English names, else the readings in Hepburn</source>
        <translation>放送文ごとに英語の文も入れます（&quot;The next stop is NAME.&quot;）:
名前は路線データの英語名、なければ読みのヘボン式ローマ字</translation>
    </message>
    <message>
        <source>the route&apos;s stops and where it came from (Nsource.json)</source>
        <translation>系統の停留所と出どころ（Nsource.json）</translation>
    </message>
</context>
<context>
    <name>Scene</name>
    <message>
        <source>not a regular file: a scene is read from a file</source>
        <translation>通常のファイルではありません。シーンはファイルから読みます</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>ファイルがありません</translation>
    </message>
    <message>
        <source>larger than %1 bytes: too large for a scene</source>
        <translation>%1 バイトを超えています。シーンには大きすぎます</translation>
    </message>
</context>
<context>
    <name>SeirikenPlugin</name>
    <message>
        <source>「%1」</source>
        <translation>「%1」</translation>
    </message>
    <message>
        <source>この行は読めません</source>
        <translation>この行は読めません</translation>
    </message>
    <message>
        <source>先頭に「4SP=1」の行がありません</source>
        <translation>先頭に「4SP=1」の行がありません</translation>
    </message>
    <message>
        <source>[Ticket] に Width と Height がありません</source>
        <translation>[Ticket] に Width と Height がありません</translation>
    </message>
    <message>
        <source>%1の値%2は使えません</source>
        <translation>%1の値%2は使えません</translation>
    </message>
    <message>
        <source>「キー=値」の形ではありません</source>
        <translation>「キー=値」の形ではありません</translation>
    </message>
    <message>
        <source>先頭の行が「4SP=1」ではありません</source>
        <translation>先頭の行が「4SP=1」ではありません</translation>
    </message>
    <message>
        <source>セクションの外のキー%1です</source>
        <translation>セクションの外のキー%1です</translation>
    </message>
    <message>
        <source>セクション名が「]」で閉じていません</source>
        <translation>セクション名が「]」で閉じていません</translation>
    </message>
    <message>
        <source>[Ticket] が二つあります</source>
        <translation>[Ticket] が二つあります</translation>
    </message>
    <message>
        <source>[Field] は %1 個までです</source>
        <translation>[Field] は %1 個までです</translation>
    </message>
    <message>
        <source>知らないセクション%1です</source>
        <translation>知らないセクション%1です</translation>
    </message>
    <message>
        <source>キー%1が二度あります</source>
        <translation>キー%1が二度あります</translation>
    </message>
    <message>
        <source>[Ticket] の知らないキー%1です</source>
        <translation>[Ticket] の知らないキー%1です</translation>
    </message>
    <message>
        <source>キー%1はここでは使えません（%2 だけです）</source>
        <translation>キー%1はここでは使えません（%2 だけです）</translation>
    </message>
    <message>
        <source>%1 は %2 行までです</source>
        <translation>%1 は %2 行までです</translation>
    </message>
    <message>
        <source>[Field] の知らないキー%1です</source>
        <translation>[Field] の知らないキー%1です</translation>
    </message>
    <message>
        <source>ファイルが %1 バイトを超えています</source>
        <translation>ファイルが %1 バイトを超えています</translation>
    </message>
    <message>
        <source>NUL 文字があります</source>
        <translation>NUL 文字があります</translation>
    </message>
    <message>
        <source>行が %1 バイトを超えています</source>
        <translation>行が %1 バイトを超えています</translation>
    </message>
    <message>
        <source>UTF-8 の文字として読めません</source>
        <translation>UTF-8 の文字として読めません</translation>
    </message>
    <message>
        <source>ファイルが指定されていません</source>
        <translation>ファイルが指定されていません</translation>
    </message>
    <message>
        <source>ファイルを開けません</source>
        <translation>ファイルを開けません</translation>
    </message>
    <message>
        <source>%1 行目：%2</source>
        <translation>%1 行目：%2</translation>
    </message>
</context>
<context>
    <name>Serve</name>
    <message>
        <source>POST a line of the scene language</source>
        <translation>シーン言語の 1 行を POST してください</translation>
    </message>
    <message>
        <source>not found</source>
        <translation>見つかりません</translation>
    </message>
    <message>
        <source>GET only</source>
        <translation>GET のみです</translation>
    </message>
    <message>
        <source>the token is missing or wrong</source>
        <translation>トークンがないか、違います</translation>
    </message>
    <message>
        <source>one line of at most %1 bytes</source>
        <translation>%1 バイトまでの 1 行にしてください</translation>
    </message>
    <message>
        <source>one line only</source>
        <translation>1 行だけにしてください</translation>
    </message>
</context>
<context>
    <name>SettingsLocation</name>
    <message>
        <source>it is a link to %1, which is not a folder</source>
        <translation>%1 へのリンクで、フォルダーではありません</translation>
    </message>
    <message>
        <source>it cannot be made</source>
        <translation>作れません</translation>
    </message>
    <message>
        <source>it cannot be entered</source>
        <translation>開けません</translation>
    </message>
    <message>
        <source>the routes folder %1 is not used: %2; the routes are read and written in %3</source>
        <translation>路線フォルダー %1 は使いません：%2。路線は %3 で読み書きします</translation>
    </message>
</context>
<context>
    <name>SettingsTransfer</name>
    <message>
        <source>プロパティの値が不正です。</source>
        <translation>プロパティの値が不正です。</translation>
    </message>
</context>
<context>
    <name>SettingsWriter</name>
    <message>
        <source>%1; the preference is not kept</source>
        <translation>%1（この設定は保存しません）</translation>
    </message>
</context>
<context>
    <name>SoundPage</name>
    <message>
        <source>Waveサウンド(*.wav)</source>
        <translation>Waveサウンド(*.wav)</translation>
    </message>
    <message>
        <source>MP3サウンド(*.mp3)</source>
        <translation>MP3サウンド(*.mp3)</translation>
    </message>
    <message>
        <source>MIDIシーケンス(*.mid)</source>
        <translation>MIDIシーケンス(*.mid)</translation>
    </message>
    <message>
        <source>系統設定時のサウンド：</source>
        <translation>系統設定時のサウンド：</translation>
    </message>
    <message>
        <source>リセット時のサウンド：</source>
        <translation>リセット時のサウンド：</translation>
    </message>
    <message>
        <source>送り・戻し時のサウンド...</source>
        <translation>送り・戻し時のサウンド...</translation>
    </message>
    <message>
        <source>放送前のサウンド...</source>
        <translation>放送前のサウンド...</translation>
    </message>
    <message>
        <source>「放送前のサウンド」再生時は、停名のスクロールが停止することがありますので、あらかじめご了承ください。</source>
        <translation>「放送前のサウンド」再生時は、停名のスクロールが停止することがありますので、あらかじめご了承ください。</translation>
    </message>
    <message>
        <source>放送前のサウンド：※音声合成放送機能が有効でない場合は以下の設定は意味を持ちません。</source>
        <translation>放送前のサウンド：※音声合成放送機能が有効でない場合は以下の設定は意味を持ちません。</translation>
    </message>
    <message>
        <source>送り・戻し時のサウンド</source>
        <translation>送り・戻し時のサウンド</translation>
    </message>
    <message>
        <source>同期再生(サウンドが完全に再生された後で運賃切り替え)</source>
        <translation>同期再生(サウンドが完全に再生された後で運賃切り替え)</translation>
    </message>
    <message>
        <source>非同期再生(サウンドを再生しながら運賃切り替え)</source>
        <translation>非同期再生(サウンドを再生しながら運賃切り替え)</translation>
    </message>
    <message>
        <source>運賃データ(*.hy3)の特定の列のデータから判断して、以下の指定したサウンドを鳴らす（指定した列のデータの内容が1～3以外の場合はサウンドは鳴りません）</source>
        <translation>運賃データ(*.hy3)の特定の列のデータから判断して、以下の指定したサウンドを鳴らす（指定した列のデータの内容が1～3以外の場合はサウンドは鳴りません）</translation>
    </message>
    <message>
        <source>同期再生(サウンドが完全に再生された後で放送開始)</source>
        <translation>同期再生(サウンドが完全に再生された後で放送開始)</translation>
    </message>
    <message>
        <source>非同期再生(サウンドを再生しながら放送開始)</source>
        <translation>非同期再生(サウンドを再生しながら放送開始)</translation>
    </message>
    <message>
        <source>放送データ(*.Tp.csv)内のフラグから判断して、以下の指定したサウンドを鳴らす（フラグの内容が1～3以外の場合はサウンドは鳴りません）</source>
        <translation>放送データ(*.Tp.csv)内のフラグから判断して、以下の指定したサウンドを鳴らす（フラグの内容が1～3以外の場合はサウンドは鳴りません）</translation>
    </message>
    <message>
        <source>再生方法</source>
        <translation>再生方法</translation>
    </message>
    <message>
        <source>常に右記のサウンドを鳴らす</source>
        <translation>常に右記のサウンドを鳴らす</translation>
    </message>
    <message>
        <source>「%1」の場合</source>
        <translation>「%1」の場合</translation>
    </message>
    <message>
        <source>サウンドの選択</source>
        <translation>サウンドの選択</translation>
    </message>
    <message>
        <source>放送前のサウンド</source>
        <translation>放送前のサウンド</translation>
    </message>
    <message>
        <source>系統設定時のサウンド</source>
        <translation>系統設定時のサウンド</translation>
    </message>
    <message>
        <source>リセット時のサウンド</source>
        <translation>リセット時のサウンド</translation>
    </message>
    <message>
        <source>サウンドを決める運賃データの列</source>
        <translation>サウンドを決める運賃データの列</translation>
    </message>
    <message>
        <source>運賃データの%1列目 のデータが、</source>
        <translation>運賃データの%1列目 のデータが、</translation>
    </message>
    <message>
        <source>%1（常に）</source>
        <translation>%1（常に）</translation>
    </message>
    <message>
        <source>%1「%2」の場合</source>
        <translation>%1「%2」の場合</translation>
    </message>
    <message>
        <source>%1を選択</source>
        <translation>%1を選択</translation>
    </message>
    <message>
        <source>%1：常に右記のサウンドを鳴らす</source>
        <translation>%1：常に右記のサウンドを鳴らす</translation>
    </message>
</context>
<context>
    <name>SpeechAdjustDialog</name>
    <message>
        <source>速さ</source>
        <translation>速さ</translation>
    </message>
    <message>
        <source>高さ</source>
        <translation>高さ</translation>
    </message>
    <message>
        <source>音量</source>
        <translation>音量</translation>
    </message>
</context>
<context>
    <name>SpeechTape</name>
    <message>
        <source>音声の調節</source>
        <translation>音声の調節</translation>
    </message>
</context>
<context>
    <name>StartAnswer</name>
    <message>
        <source>Usage: %1 [options]</source>
        <translation>使い方: %1 [オプション]</translation>
    </message>
    <message>
        <source>%1: %2; see --help</source>
        <translation>%1: %2（--help を参照）</translation>
    </message>
    <message>
        <source>%1: warning: --screen %2: there is no such screen, the screens are %3; using screen 1</source>
        <translation>%1: 警告: --screen %2: その画面はありません。画面は %3 です。画面 1 を使います</translation>
    </message>
    <message>
        <source>none</source>
        <translation>なし</translation>
    </message>
</context>
<context>
    <name>StopCellDelegate</name>
    <message>
        <source>停留所名</source>
        <translation>停留所名</translation>
    </message>
    <message>
        <source>「%1」はシフトJIS（コードページ932）で書けません</source>
        <translation>「%1」はシフトJIS（コードページ932）で書けません</translation>
    </message>
</context>
<context>
    <name>StopNamePage</name>
    <message>
        <source>背景色：</source>
        <translation>背景色：</translation>
    </message>
    <message>
        <source>文字色：</source>
        <translation>文字色：</translation>
    </message>
    <message>
        <source>フォントオプション：</source>
        <translation>フォントオプション：</translation>
    </message>
    <message>
        <source>ゴシック体</source>
        <translation>ゴシック体</translation>
    </message>
    <message>
        <source>明朝体</source>
        <translation>明朝体</translation>
    </message>
    <message>
        <source>漢字はゴシック、それ以外は明朝</source>
        <translation>漢字はゴシック、それ以外は明朝</translation>
    </message>
    <message>
        <source>漢字は明朝、それ以外はゴシック</source>
        <translation>漢字は明朝、それ以外はゴシック</translation>
    </message>
    <message>
        <source>英数字はゴシック、それ以外は明朝</source>
        <translation>英数字はゴシック、それ以外は明朝</translation>
    </message>
    <message>
        <source>太字（表示の不具合はサポート対象外）</source>
        <translation>太字（表示の不具合はサポート対象外）</translation>
    </message>
    <message>
        <source>停名の背景色</source>
        <translation>停名の背景色</translation>
    </message>
    <message>
        <source>停名の文字色</source>
        <translation>停名の文字色</translation>
    </message>
    <message>
        <source>フォントオプション</source>
        <translation>フォントオプション</translation>
    </message>
</context>
<context>
    <name>StopTableModel</name>
    <message>
        <source>停留所名がありません</source>
        <translation>停留所名がありません</translation>
    </message>
    <message>
        <source>「%1」はシフトJIS（コードページ932）で書けません</source>
        <translation>「%1」はシフトJIS（コードページ932）で書けません</translation>
    </message>
    <message>
        <source>整理券 %1 からの運賃</source>
        <translation>整理券 %1 からの運賃</translation>
    </message>
    <message>
        <source>停留所名</source>
        <translation>停留所名</translation>
    </message>
    <message>
        <source>整理券</source>
        <translation>整理券</translation>
    </message>
    <message>
        <source>表示器に出るのは整理券 %1 まで</source>
        <translation>表示器に出るのは整理券 %1 まで</translation>
    </message>
    <message>
        <source>運賃ファイルに入るのは整理券 %1 まで</source>
        <translation>運賃ファイルに入るのは整理券 %1 まで</translation>
    </message>
    <message>
        <source>「%1」は整数ではありません</source>
        <translation>「%1」は整数ではありません</translation>
    </message>
    <message>
        <source>セルの変更</source>
        <translation>セルの変更</translation>
    </message>
    <message>
        <source>停留所は %1 までです</source>
        <translation>停留所は %1 までです</translation>
    </message>
    <message>
        <source>停留所の挿入</source>
        <translation>停留所の挿入</translation>
    </message>
    <message>
        <source>停留所の削除</source>
        <translation>停留所の削除</translation>
    </message>
    <message>
        <source>停留所の移動</source>
        <translation>停留所の移動</translation>
    </message>
    <message>
        <source>貼り付け</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>規則で埋める</source>
        <translation>規則で埋める</translation>
    </message>
    <message>
        <source>%1 行 停留所名：%2</source>
        <translation>%1 行 停留所名：%2</translation>
    </message>
    <message>
        <source>%1 行 整理券：%2</source>
        <translation>%1 行 整理券：%2</translation>
    </message>
    <message>
        <source>%1 行 整理券 %2 からの運賃：%3</source>
        <translation>%1 行 整理券 %2 からの運賃：%3</translation>
    </message>
</context>
<context>
    <name>TapeTableModel</name>
    <message>
        <source>この行を聞く</source>
        <translation>この行を聞く</translation>
    </message>
    <message>
        <source>1：この行で運賃表示も一つ進む</source>
        <translation>1：この行で運賃表示も一つ進む</translation>
    </message>
    <message>
        <source>1〜3：前に鳴らす音（オプションの放送前音 1〜3）</source>
        <translation>1〜3：前に鳴らす音（オプションの放送前音 1〜3）</translation>
    </message>
    <message>
        <source>「%1」はシフトJIS（コードページ932）で書けません</source>
        <translation>「%1」はシフトJIS（コードページ932）で書けません</translation>
    </message>
    <message>
        <source>放送文</source>
        <translation>放送文</translation>
    </message>
    <message>
        <source>ステップ</source>
        <translation>ステップ</translation>
    </message>
    <message>
        <source>音</source>
        <translation>音</translation>
    </message>
    <message>
        <source>読み（音声の発音）</source>
        <translation>読み（音声の発音）</translation>
    </message>
    <message>
        <source>%1 行：「%2」は -32768〜32767 の整数ではありません</source>
        <translation>%1 行：「%2」は -32768〜32767 の整数ではありません</translation>
    </message>
    <message>
        <source>放送文の変更</source>
        <translation>放送文の変更</translation>
    </message>
    <message>
        <source>放送文の挿入</source>
        <translation>放送文の挿入</translation>
    </message>
    <message>
        <source>放送文の削除</source>
        <translation>放送文の削除</translation>
    </message>
    <message>
        <source>放送文の移動</source>
        <translation>放送文の移動</translation>
    </message>
    <message>
        <source>英語の声が日本語の後に読む文（The next stop is …）</source>
        <translation>英語の声が日本語の後に読む文（The next stop is …）</translation>
    </message>
    <message>
        <source>漢字の読みは音声の推測です。違うときは放送文をかなで書いてください</source>
        <translation>漢字の読みは音声の推測です。違うときは放送文をかなで書いてください</translation>
    </message>
    <message>
        <source>推測の読み：%1</source>
        <translation>推測の読み：%1</translation>
    </message>
    <message>
        <source>英語</source>
        <translation>英語</translation>
    </message>
</context>
<context>
    <name>TextBoxDialog</name>
    <message>
        <source>バージョン情報</source>
        <translation>バージョン情報</translation>
    </message>
</context>
<context>
    <name>TicketPage</name>
    <message>
        <source>整理券プレビュー機能を使用する</source>
        <translation>整理券プレビュー機能を使用する</translation>
    </message>
    <message>
        <source>整理券プラグイン設定</source>
        <translation>整理券プラグイン設定</translation>
    </message>
    <message>
        <source>整理券プラグイン（整理券プレビューを使用しない場合は、何も入れないでください）：</source>
        <translation>整理券プラグイン（整理券プレビューを使用しない場合は、何も入れないでください）：</translation>
    </message>
    <message>
        <source>上記プラグインのプロパティ：</source>
        <translation>上記プラグインのプロパティ：</translation>
    </message>
    <message>
        <source>上記プラグインの特記事項：</source>
        <translation>上記プラグインの特記事項：</translation>
    </message>
    <message>
        <source>日付の設定（整理券プラグインが日付の印字をサポートしているときに有効）</source>
        <translation>日付の設定（整理券プラグインが日付の印字をサポートしているときに有効）</translation>
    </message>
    <message>
        <source>システムの日付を使用（整理券印字と同時に日付を更新、デフォルト）</source>
        <translation>システムの日付を使用（整理券印字と同時に日付を更新、デフォルト）</translation>
    </message>
    <message>
        <source>システムの日付を使用（系統設定した時点の日付を保持）</source>
        <translation>システムの日付を使用（系統設定した時点の日付を保持）</translation>
    </message>
    <message>
        <source>右記の日付に固定</source>
        <translation>右記の日付に固定</translation>
    </message>
    <message>
        <source>系統設定した際の日付が保持され、日付が途中で変わっても次回系統設定するまで整理券の日付変更を行いません。</source>
        <translation>系統設定した際の日付が保持され、日付が途中で変わっても次回系統設定するまで整理券の日付変更を行いません。</translation>
    </message>
    <message>
        <source>日付選択...</source>
        <translation>日付選択...</translation>
    </message>
    <message>
        <source>整理券プラグイン(*.4SP)</source>
        <translation>整理券プラグイン(*.4SP)</translation>
    </message>
    <message>
        <source>プラグインの選択</source>
        <translation>プラグインの選択</translation>
    </message>
    <message>
        <source>指定したファイルはプラグインでないか、内容が不正です</source>
        <translation>指定したファイルはプラグインでないか、内容が不正です</translation>
    </message>
    <message>
        <source>プラグインロードエラー</source>
        <translation>プラグインロードエラー</translation>
    </message>
    <message>
        <source>読み込めません（%1）</source>
        <translation>読み込めません（%1）</translation>
    </message>
    <message>
        <source>整理券プラグイン</source>
        <translation>整理券プラグイン</translation>
    </message>
    <message>
        <source>整理券プラグインを選択</source>
        <translation>整理券プラグインを選択</translation>
    </message>
    <message>
        <source>整理券プラグインを外す</source>
        <translation>整理券プラグインを外す</translation>
    </message>
    <message>
        <source>上記プラグインのプロパティ</source>
        <translation>上記プラグインのプロパティ</translation>
    </message>
    <message>
        <source>上記プラグインの特記事項</source>
        <translation>上記プラグインの特記事項</translation>
    </message>
</context>
<context>
    <name>frmCtl</name>
    <message>
        <source>整理券プレビューを開きます</source>
        <translation>整理券プレビューを開きます</translation>
    </message>
    <message>
        <source>コピー(&amp;C)</source>
        <translation>コピー(&amp;C)</translation>
    </message>
    <message>
        <source>整理券プレビューを隠します</source>
        <translation>整理券プレビューを隠します</translation>
    </message>
    <message>
        <source>系統 %1桁目</source>
        <translation>系統 %1桁目</translation>
    </message>
    <message>
        <source>区間 %1桁目</source>
        <translation>区間 %1桁目</translation>
    </message>
    <message>
        <source>リセット（リスト）</source>
        <translation>リセット（リスト）</translation>
    </message>
    <message>
        <source>リセット（キー）</source>
        <translation>リセット（キー）</translation>
    </message>
    <message>
        <source>ｽｸﾛｰﾙ速度</source>
        <translation>ｽｸﾛｰﾙ速度</translation>
    </message>
    <message>
        <source>ｽｸﾛｰﾙ間隔</source>
        <translation>ｽｸﾛｰﾙ間隔</translation>
    </message>
    <message>
        <source>整理券の会社</source>
        <translation>整理券の会社</translation>
    </message>
    <message>
        <source>数字 %1 を入力します</source>
        <translation>数字 %1 を入力します</translation>
    </message>
    <message>
        <source>系統番号を入力します（続けて数字）</source>
        <translation>系統番号を入力します（続けて数字）</translation>
    </message>
    <message>
        <source>区間（始まる停留所の番号）を入力します（続けて数字）</source>
        <translation>区間（始まる停留所の番号）を入力します（続けて数字）</translation>
    </message>
    <message>
        <source>選んだ系統と区間を設定します</source>
        <translation>選んだ系統と区間を設定します</translation>
    </message>
    <message>
        <source>入力した系統と区間を設定します</source>
        <translation>入力した系統と区間を設定します</translation>
    </message>
    <message>
        <source>前の停留所に戻します</source>
        <translation>前の停留所に戻します</translation>
    </message>
    <message>
        <source>次の停留所に進めます</source>
        <translation>次の停留所に進めます</translation>
    </message>
    <message>
        <source>表示を消します（もう一度押すと戻ります）</source>
        <translation>表示を消します（もう一度押すと戻ります）</translation>
    </message>
    <message>
        <source>前の放送を読み上げます</source>
        <translation>前の放送を読み上げます</translation>
    </message>
    <message>
        <source>次の放送を読み上げます</source>
        <translation>次の放送を読み上げます</translation>
    </message>
    <message>
        <source>放送を止めます</source>
        <translation>放送を止めます</translation>
    </message>
    <message>
        <source>放送の速さ・高さ・音量を調整します</source>
        <translation>放送の速さ・高さ・音量を調整します</translation>
    </message>
    <message>
        <source>バックライトを消します</source>
        <translation>バックライトを消します</translation>
    </message>
    <message>
        <source>バックライトを点けます（ON1）</source>
        <translation>バックライトを点けます（ON1）</translation>
    </message>
    <message>
        <source>バックライトを点けます（ON2）</source>
        <translation>バックライトを点けます（ON2）</translation>
    </message>
    <message>
        <source>深夜料金（運賃 2 倍）にします</source>
        <translation>深夜料金（運賃 2 倍）にします</translation>
    </message>
    <message>
        <source>設定を開きます（フォルダー、色、文字、音）</source>
        <translation>設定を開きます（フォルダー、色、文字、音）</translation>
    </message>
    <message>
        <source>型番とバージョンを表示します</source>
        <translation>型番とバージョンを表示します</translation>
    </message>
    <message>
        <source>系統番号の %1 桁目を選びます</source>
        <translation>系統番号の %1 桁目を選びます</translation>
    </message>
    <message>
        <source>区間の %1 桁目を選びます</source>
        <translation>区間の %1 桁目を選びます</translation>
    </message>
    <message>
        <source>停留所名のスクロールの速さ（左ほど速い）</source>
        <translation>停留所名のスクロールの速さ（左ほど速い）</translation>
    </message>
    <message>
        <source>スクロールを始めるまでの待ち時間（左ほど長い）</source>
        <translation>スクロールを始めるまでの待ち時間（左ほど長い）</translation>
    </message>
    <message>
        <source>整理券の会社を選びます</source>
        <translation>整理券の会社を選びます</translation>
    </message>
    <message>
        <source> - 自動運行</source>
        <translation> - 自動運行</translation>
    </message>
    <message>
        <source> - 系統 → 番号 → 区間 → 番号 → リセット (キー: R 1 S 1 Enter)</source>
        <translation> - 系統 → 番号 → 区間 → 番号 → リセット (キー: R 1 S 1 Enter)</translation>
    </message>
</context>
<context>
    <name>frmOption</name>
    <message>
        <source>運賃データと&#x3000;放送用データ</source>
        <translation>運賃データと&#x3000;放送用データ</translation>
    </message>
    <message>
        <source>パネルと整理券番号表示</source>
        <translation>パネルと整理券番号表示</translation>
    </message>
    <message>
        <source>デジタル部品と情報用数字</source>
        <translation>デジタル部品と情報用数字</translation>
    </message>
    <message>
        <source>停名の設定</source>
        <translation>停名の設定</translation>
    </message>
    <message>
        <source>サウンド</source>
        <translation>サウンド</translation>
    </message>
    <message>
        <source>&#x3000;&#x3000;整理券&#x3000;&#x3000;&#x3000;プレビュー</source>
        <translation>&#x3000;&#x3000;整理券&#x3000;&#x3000;&#x3000;プレビュー</translation>
    </message>
    <message>
        <source>運賃データと放送用データ</source>
        <translation>運賃データと放送用データ</translation>
    </message>
    <message>
        <source>サウンド（鳴らさなくてもいい項目にはファイル名を入れないで下さい）</source>
        <translation>サウンド（鳴らさなくてもいい項目にはファイル名を入れないで下さい）</translation>
    </message>
    <message>
        <source>整理券プレビュー</source>
        <translation>整理券プレビュー</translation>
    </message>
    <message>
        <source>オプション</source>
        <translation>オプション</translation>
    </message>
</context>
</TS>
