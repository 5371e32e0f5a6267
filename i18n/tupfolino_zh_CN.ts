<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="de">
<context>
    <name>Coach</name>
    <message>
        <source>Diese Reihe kann nicht der Code sein: Zeile %1 hätte dann %2 × grün und %3 × gelb bekommen, nicht %4 × grün und %5 × gelb.</source>
        <translation>这一行不可能是答案：否则第 %1 行应得到 %2 个绿和 %3 个黄，而不是 %4 个绿和 %5 个黄。</translation>
    </message>
    <message>
        <source>Diese Reihe kann nicht der Code sein: Der Hinweis hat an Stelle %1 %2 gezeigt.</source>
        <translation>这一行不可能是答案：提示显示第 %1 位是%2。</translation>
    </message>
    <message>
        <source>ja</source>
        <translation>是</translation>
    </message>
    <message>
        <source>nein</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Rückblick</source>
        <translation>回顾</translation>
    </message>
    <message>
        <source>gelöst</source>
        <translation>已解出</translation>
    </message>
    <message>
        <source>Zeile %1: vorher %2, danach %3, konnte der Code sein: %4, schlimmstenfalls %5, bester Zug schlimmstenfalls %6</source>
        <translation>第 %1 行：之前 %2，之后 %3，可能是答案：%4，最坏情况 %5，最佳一步最坏情况 %6</translation>
    </message>
    <message>
        <source>Mit bestem Spiel ist jedes Spiel in höchstens 5 Zeilen gelöst.</source>
        <translation>用最佳下法，每局最多 5 行就能解出。</translation>
    </message>
    <message>
        <source>Diese Reihe ist noch nicht voll.</source>
        <translation>这一行还没填满。</translation>
    </message>
    <message>
        <source>Diese Reihe kann der Code sein.</source>
        <translation>这一行可能是答案。</translation>
    </message>
    <message>
        <source>Im strengen Modus muss jede Reihe der Code sein können.</source>
        <translation>在严格模式下，每一行都必须可能是答案。</translation>
    </message>
    <message numerus="yes">
        <source>%n Codes sind möglich.</source>
        <translation>
            <numerusform>共有 %n 种可能的答案。</numerusform>
        </translation>
    </message>
    <message>
        <source>Nach dem Hinweis: noch 1 möglicher Code.</source>
        <translation>提示之后：还剩 1 种可能的答案。</translation>
    </message>
    <message numerus="yes">
        <source>Nach dem Hinweis: noch %n mögliche Codes.</source>
        <translation>
            <numerusform>提示之后：还剩 %n 种可能的答案。</numerusform>
        </translation>
    </message>
    <message>
        <source>Nach Zeile %1: noch 1 möglicher Code.</source>
        <translation>第 %1 行之后：还剩 1 种可能的答案。</translation>
    </message>
    <message numerus="yes">
        <source>Nach Zeile %1: noch %n mögliche Codes.</source>
        <translation>
            <numerusform>第 %1 行之后：还剩 %n 种可能的答案。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CoachWindow</name>
    <message>
        <source>Denkhilfe</source>
        <translation>思路助手</translation>
    </message>
</context>
<context>
    <name>Forms</name>
    <message>
        <source>Komponente &apos;%1&apos; nicht gefunden</source>
        <translation>找不到组件“%1”</translation>
    </message>
</context>
<context>
    <name>GameFlow</name>
    <message>
        <source>Spiel Nummer</source>
        <translation>游戏编号</translation>
    </message>
    <message>
        <source>Welches Spiel? (1 bis 999999)</source>
        <translation>玩哪一局？（1 到 999999）</translation>
    </message>
    <message>
        <source>Bitte eine Zahl von 1 bis 999999 eingeben.</source>
        <translation>请输入 1 到 999999 之间的数字。</translation>
    </message>
    <message>
        <source>OK. Ich bin bereit. Du bist dran!</source>
        <translation>好了，我准备好了。该你了！</translation>
    </message>
    <message>
        <source>Ergebnis kopiert.</source>
        <translation>结果已复制。</translation>
    </message>
    <message>
        <source>Halt,halt! Die aktulle Zeile ist: %1 Die Zeilennummern stehen links neben den Kreisen!</source>
        <translation>停停停！现在是第 %1 行。行号就写在圆圈左边呢！</translation>
    </message>
    <message>
        <source>Das Spiel ist vorbei. Wähle &quot;Neues Spiel&quot; im Menü &quot;Spiel&quot;.</source>
        <translation>游戏已经结束了。请在“游戏”菜单里选择“新游戏”。</translation>
    </message>
    <message>
        <source> Soll ich wirklich die Zeile %1 überprüfen? Du könnstest ja einen Fehler haben(Was du vermutlich auch hast).</source>
        <translation> 真的要我检查第 %1 行吗？你可能填错了哦（估计你还真填错了）。</translation>
    </message>
    <message>
        <source>Was??? Du hast tatsächlich gegen mmiicchh gewonnen!!!</source>
        <translation>什么？？？你居然赢了我我我！！！</translation>
    </message>
    <message>
        <source>Entschuligung (Sorry), du hast (was mir sseehhrr leit tut) verloren.</source>
        <translation>不好意思（Sorry），你输了（我真真真的很遗憾）。</translation>
    </message>
    <message>
        <source>OK. Es geht Weiter...</source>
        <translation>好，接着来……</translation>
    </message>
    <message>
        <source>Wollen Sie wirklich in die Highscoreliste eingetragen werden?</source>
        <translation>您真的要登上高分榜吗？</translation>
    </message>
    <message>
        <source>Die aktive Zeile liegt nicht im richtigen Bereich</source>
        <translation>当前行不在正确的范围内</translation>
    </message>
    <message>
        <source>Sollen die oberen Kreise im Hauptfenster auch eingefärbt werden (es geht auch manuel)?</source>
        <translation>要把主窗口上方的圆圈也涂上颜色吗（也可以手动涂）？</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>Deutsch</source>
        <extracomment>The name of your language, written in it, as the menu &quot;Language&quot; lists it beside the others.</extracomment>
        <translation>简体中文</translation>
    </message>
</context>
<context>
    <name>QtDialogs</name>
    <message>
        <source>&amp;Ja</source>
        <translation>是(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;Nein</source>
        <translation>否(&amp;N)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Bestätigung</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>RowBar</name>
    <message numerus="yes">
        <source>Zeile %1: %n gewonnen</source>
        <translation>
            <numerusform>第 %1 行：赢了 %n 局</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Rules</name>
    <message>
        <source>Aktuelle Zeile: %1</source>
        <translation>当前行：%1</translation>
    </message>
</context>
<context>
    <name>ScoreEntry</name>
    <message>
        <source>Bitte geben Sie ihren Namen ein.</source>
        <translation>请输入您的名字。</translation>
    </message>
    <message>
        <source>inkognito</source>
        <translation>无名氏</translation>
    </message>
</context>
<context>
    <name>ScoreList</name>
    <message>
        <source>&apos;%1&apos; ist kein gültiger Integerwert</source>
        <translation>“%1”不是有效的整数值</translation>
    </message>
</context>
<context>
    <name>SharedResult</name>
    <message>
        <source>Tupfolino Tagesrätsel %1</source>
        <translation>Tupfolino 每日谜题 %1</translation>
    </message>
    <message>
        <source>Tupfolino Spiel %1</source>
        <translation>Tupfolino 第 %1 局</translation>
    </message>
    <message>
        <source> – mit Hinweis</source>
        <translation> – 用了提示</translation>
    </message>
    <message>
        <source> – mit Denkhilfe</source>
        <translation> – 用了思路助手</translation>
    </message>
</context>
<context>
    <name>StartupCheck</name>
    <message>
        <source>Prüfe QT_QPA_PLATFORM, und ob der Ordner „platforms“ mit qwindows.dll neben derizi.exe liegt; sonst installiere das Spiel neu.
</source>
        <translation>请检查 QT_QPA_PLATFORM，以及 derizi.exe 旁边有没有装着 qwindows.dll 的“platforms”文件夹；如果没有，请重新安装游戏。
</translation>
    </message>
    <message>
        <source>Tupfolino braucht eine grafische Arbeitsfläche (X11 oder Wayland). Starte das Spiel dort, zum Beispiel aus dem Anwendungsmenü.
</source>
        <translation>Tupfolino 需要图形桌面（X11 或 Wayland）。请在桌面上启动游戏，例如从应用程序菜单启动。
</translation>
    </message>
    <message>
        <source>Prüfe QT_QPA_PLATFORM, DISPLAY und WAYLAND_DISPLAY.
</source>
        <translation>请检查 QT_QPA_PLATFORM、DISPLAY 和 WAYLAND_DISPLAY。
</translation>
    </message>
    <message>
        <source>%1 ist nicht gesetzt</source>
        <translation>%1 未设置</translation>
    </message>
    <message>
        <source>weder %1 noch %2 ist gesetzt</source>
        <translation>%1 和 %2 都未设置</translation>
    </message>
    <message>
        <source>derizi: Keine grafische Anzeige: %1.
</source>
        <translation>derizi: 没有图形显示：%1。
</translation>
    </message>
    <message>
        <source>„%1“</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source> für %1</source>
        <extracomment>Follows &quot;platform plug-in&quot;: the platforms asked for, in quotes and separated by commas.</extracomment>
        <translation>（用于%1）</translation>
    </message>
    <message>
        <source>derizi: Das Spiel kann kein Fenster öffnen: Qt fand kein nutzbares Plattform-Plugin%1. </source>
        <translation>derizi: 游戏无法打开窗口：Qt 没有找到可用的平台插件%1。 </translation>
    </message>
    <message>
        <source>Aufruf: derizi [--help | --version | --spiel N]

Tupfolino, ein Farbenrätsel: Finde die vier verborgenen Farben in höchstens neun Zeilen.

  -h, --help     diese Hilfe zeigen und beenden
  -v, --version  die Version zeigen und beenden
      --spiel N  mit dem Spiel Nummer N (1 bis 999999) beginnen

Dazu versteht derizi die üblichen Qt-Optionen, etwa -platform NAME.
</source>
        <extracomment>The options&apos; names are the program&apos;s and stay as they are; the descriptions line up below each other.</extracomment>
        <translation>用法：derizi [--help | --version | --spiel N]

Tupfolino，一个猜颜色的谜题：最多用九行找出四种藏起来的颜色。

  -h, --help     显示本帮助并退出
  -v, --version  显示版本并退出
      --spiel N  从编号为 N（1 到 999999）的那一局开始

此外，derizi 还认得 Qt 的常用选项，例如 -platform NAME。
</translation>
    </message>
    <message>
        <source>derizi: %1: Bitte eine Zahl von 1 bis 999999 eingeben.
</source>
        <translation>derizi: %1: 请输入 1 到 999999 之间的数字。
</translation>
    </message>
    <message>
        <source>derizi: Unbekannte Option „%1“.
</source>
        <translation>derizi: 未知选项“%1”。
</translation>
    </message>
    <message>
        <source>derizi: Unerwartetes Argument „%1“.
</source>
        <translation>derizi: 意外的参数“%1”。
</translation>
    </message>
    <message>
        <source>derizi: %1: Bitte nur ein Spiel nennen.
</source>
        <translation>derizi: %1：请只指定一局游戏。
</translation>
    </message>
</context>
<context>
    <name>Symbols</name>
    <message>
        <source>leer</source>
        <translation>空</translation>
    </message>
    <message>
        <source>rot</source>
        <translation>红色</translation>
    </message>
    <message>
        <source>ganz falsch</source>
        <translation>全错</translation>
    </message>
    <message>
        <source>blau</source>
        <translation>蓝色</translation>
    </message>
    <message>
        <source>gelb</source>
        <translation>黄色</translation>
    </message>
    <message>
        <source>falscher Platz, richtige Farbe</source>
        <translation>位置错，颜色对</translation>
    </message>
    <message>
        <source>grün</source>
        <translation>绿色</translation>
    </message>
    <message>
        <source>richtiger Platz, richtige Farbe</source>
        <translation>位置对，颜色对</translation>
    </message>
    <message>
        <source>lila</source>
        <translation>紫色</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Highscorliste</source>
        <translation>高分榜</translation>
    </message>
    <message>
        <source>Namen</source>
        <translation>名字</translation>
    </message>
    <message>
        <source>Zeilen</source>
        <translation>行数</translation>
    </message>
    <message>
        <source>Niemand</source>
        <translation>没有人</translation>
    </message>
    <message>
        <source>BitBtn1</source>
        <extracomment>The close button&apos;s caption: the name the window&apos;s designer forgot to replace, kept as it always was.</extracomment>
        <translation>BitBtn1</translation>
    </message>
</context>
<context>
    <name>THilf</name>
    <message>
        <source>Hilfe</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Spiel-Beschreibung:                      Bei diesem Spiel macht der Computer durch Zufall eine Farbenreihenfolge (z.b. Rot-Gelb- Blau-Rot) , der Spieler muss versuchen diese Reihenfolge zu erraten.Er hat neun Versuche, es gibt 5 Farben. Die Reihe muss aus</source>
        <extracomment>The rules, in three parts that read as one text: each part may end and the next begin in mid-sentence. The spaces after the heading push the rest onto a line of its own.</extracomment>
        <translation>游戏说明：                                                                                                    在这个游戏里，电脑会随机排出一串颜色顺序（比如 红-黄-蓝-红），玩家要想办法猜出这个顺序。玩家有九次机会，一共有 5 种颜色。这一排必须由</translation>
    </message>
    <message>
        <source>4 Farben bestehen, es darf die Farbe beliebig oft vorkommen. Nach jedem Versuch wird die eingegebene Lösung Farbe für Farbe mit der Reihe verglichen. Für jede Richtige  (richtiger Platz, richtige Farbe) färbt sich ein Kasten grün, für jede Farbe </source>
        <extracomment>The second of the rules&apos; three parts.</extracomment>
        <translation>4 种颜色组成，同一种颜色可以出现任意多次。每猜一次，填进去的答案都会逐个颜色和那一排比较。每有一个全对的（位置对，颜色对），就有一个方框变成绿色；每有一个</translation>
    </message>
    <message>
        <source>die die richtige Farbe, aber die falsche Position hat färbt sich ein Kasten gelb, für jede ganz Falsche färbt sich ein Kasten Rot. Wenn man Hilfe braucht bewegt man den Mauszeiger auf das Bildschirmteil zu dem man Hilfe braucht.</source>
        <extracomment>The last of the rules&apos; three parts.</extracomment>
        <translation>颜色对但位置错的，就有一个方框变成黄色；每有一个全错的，就有一个方框变成红色。需要帮助的时候，把鼠标指针移到需要帮助的那部分屏幕上就行。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>TInfof</name>
    <message>
        <source>Bild: ein kleines Spielbrett mit bunten Kreisen</source>
        <translation>图片：一块带彩色圆圈的小棋盘</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>von Quorvant</source>
        <translation>Quorvant 出品</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>版本：%1</translation>
    </message>
    <message>
        <source>Programmierung: Henrike Lassberg                                                  Design: Jonte Wiesmahl                                                            Ton: Mirela Ostkamp</source>
        <extracomment>Each role&apos;s line is padded past the label&apos;s width, so that the next role starts a new line.</extracomment>
        <translation>编程：Henrike Lassberg                                                  设计：Jonte Wiesmahl&#x3000;音效：Mirela Ostkamp</translation>
    </message>
    <message>
        <source>Danke an: Bertold Fennrich</source>
        <translation>鸣谢：Bertold Fennrich</translation>
    </message>
    <message>
        <source>Tel: 000 000</source>
        <extracomment>Short enough to end before the OK button.</extracomment>
        <translation>电话：000 000</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>TRegistry</name>
    <message>
        <source>Konnte Daten für &apos;%1&apos; nicht setzen</source>
        <translation>无法写入“%1”的数据</translation>
    </message>
    <message>
        <source>Konnte Daten für &apos;%1&apos; nicht holen</source>
        <translation>无法读取“%1”的数据</translation>
    </message>
    <message>
        <source>Ungültiger Datentyp für &apos;%1&apos;</source>
        <translation>“%1”的数据类型无效</translation>
    </message>
</context>
<context>
    <name>TStatistik</name>
    <message>
        <source>Die Statistik kann nicht gespeichert werden.</source>
        <translation>统计数据无法保存。</translation>
    </message>
    <message>
        <source>Die Statistik kann nicht gelesen werden.</source>
        <translation>统计数据无法读取。</translation>
    </message>
    <message>
        <source>Gespielt: %1</source>
        <translation>已玩：%1</translation>
    </message>
    <message>
        <source>Gewonnen: %1</source>
        <translation>获胜：%1</translation>
    </message>
    <message>
        <source>Verloren: %1</source>
        <translation>失败：%1</translation>
    </message>
    <message>
        <source>Abgebrochen: %1</source>
        <translation>中途放弃：%1</translation>
    </message>
    <message>
        <source>Siegquote: %1 %</source>
        <translation>胜率：%1%</translation>
    </message>
    <message>
        <source>Serie: %1</source>
        <translation>连胜：%1</translation>
    </message>
    <message>
        <source>Beste Serie: %1</source>
        <translation>最长连胜：%1</translation>
    </message>
    <message>
        <source>Tagesserie: %1</source>
        <translation>每日连胜：%1</translation>
    </message>
    <message>
        <source>Beste Tagesserie: %1</source>
        <translation>最长每日连胜：%1</translation>
    </message>
    <message>
        <source>Statistik</source>
        <translation>统计</translation>
    </message>
    <message>
        <source>Siege nach Zeile:</source>
        <translation>各行获胜次数：</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Statistik wirklich löschen?</source>
        <translation>真的要清除统计数据吗？</translation>
    </message>
</context>
<context>
    <name>TTupfolino</name>
    <message>
        <source>Zeile %1, Kreis %2: %3</source>
        <translation>第 %1 行，第 %2 个圆圈：%3</translation>
    </message>
    <message>
        <source>Zeile %1, Kasten %2: %3</source>
        <translation>第 %1 行，第 %2 个方框：%3</translation>
    </message>
    <message>
        <source>Wenn man sie ankliegt verben sie sich in der eingestelten Farbe. Aber nur in der aktiven Zeile. Name: Kreise</source>
        <translation>点一下，它们就会变成选好的颜色。不过只在当前行有效。名称：圆圈</translation>
    </message>
    <message>
        <source>Hier wird wenn man auf OK klickt die aktive Zeile überprüft. Name: Kasten</source>
        <translation>点“确定”的时候，就在这里检查当前行。名称：方框</translation>
    </message>
    <message>
        <source>Zeigt die Zeilennummern. Name Zeilennummern</source>
        <translation>显示行号。名称：行号</translation>
    </message>
    <message>
        <source>Zeilennummern 1 bis 9</source>
        <translation>行号 1 到 9</translation>
    </message>
    <message>
        <source>Hier wird die aktuelle Zeile angezeigt. Name: Aktuelle Zeile.</source>
        <translation>这里显示当前行。名称：当前行。</translation>
    </message>
    <message>
        <source>Lösung %1: %2</source>
        <translation>答案 %1：%2</translation>
    </message>
    <message>
        <source>Wenn man verliert (oder gewinnt ) wird hier die Lösung angezeigt. Name Lösungsfelder</source>
        <translation>输了（或者赢了）的时候，答案就显示在这里。名称：答案格</translation>
    </message>
    <message>
        <source>= richtiger Platz, richtige Farbe</source>
        <translation>= 位置对，颜色对</translation>
    </message>
    <message>
        <source>= falscher Platz, richtige Farbe</source>
        <translation>= 位置错，颜色对</translation>
    </message>
    <message>
        <source>= ganz falsch</source>
        <translation>= 全错</translation>
    </message>
    <message>
        <source>R</source>
        <comment>red</comment>
        <translation>红</translation>
    </message>
    <message>
        <source>B</source>
        <comment>blue</comment>
        <translation>蓝</translation>
    </message>
    <message>
        <source>G</source>
        <comment>yellow</comment>
        <translation>黄</translation>
    </message>
    <message>
        <source>G</source>
        <comment>lime</comment>
        <translation>绿</translation>
    </message>
    <message>
        <source>L</source>
        <comment>fuchsia</comment>
        <translation>紫</translation>
    </message>
    <message>
        <source>Hier kann man die aktive Farbe einstellen. Name Farbeimer.</source>
        <translation>在这里选当前的颜色。名称：颜料桶。</translation>
    </message>
    <message>
        <source>Farbe %1</source>
        <translation>颜色：%1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Wenn man hier drauf klickt werden beim draufklick die Zeilen überprüft. Name OK-Schalter</source>
        <translation>点这里的话，一点下去就会检查各行。名称：确定按钮</translation>
    </message>
    <message>
        <source>&amp;Spiel</source>
        <translation>游戏(&amp;G)</translation>
    </message>
    <message>
        <source>Neues Spiel</source>
        <translation>新游戏</translation>
    </message>
    <message>
        <source>Spiel Nummer …</source>
        <translation>游戏编号…</translation>
    </message>
    <message>
        <source>Tagesrätsel</source>
        <translation>每日谜题</translation>
    </message>
    <message>
        <source>Ergebnis kopieren</source>
        <translation>复制结果</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>&amp;Extras</source>
        <translation>工具(&amp;T)</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Highscors</source>
        <translation>高分榜</translation>
    </message>
    <message>
        <source>Farbsymbole</source>
        <translation>颜色符号</translation>
    </message>
    <message>
        <source>Statistik</source>
        <translation>统计</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Wie das System</source>
        <translation>跟随系统</translation>
    </message>
    <message>
        <source>Denkhilfe</source>
        <translation>思路助手</translation>
    </message>
    <message>
        <source>Strenger Modus</source>
        <translation>严格模式</translation>
    </message>
    <message>
        <source>Gilt ab dem nächsten Spiel, wenn schon eine Reihe geprüft ist.</source>
        <translation>如果已经检查过一行，则从下一局开始生效。</translation>
    </message>
</context>
<context>
    <name>Topt</name>
    <message>
        <source>Hinweis Position %1: %2</source>
        <translation>提示位置 %1：%2</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>A C H T U N G: Benutzen sie dieses Hinweisfenster wird die aktive Zeile  um eins nach unten verschoben. </source>
        <translation>注 意：用了这个提示窗口，当前行就会往下挪一行。 </translation>
    </message>
    <message>
        <source>Klicken Sie den Kreis an zu dem sie die Farbe wissen wollen. Es funktioniert nur wen die aktive Zeile zwischen 6 und 9 liegt.</source>
        <translation>请点击您想知道颜色的那个圆圈。只有当前行在 6 和 9 之间时才管用。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>WinsChart</name>
    <message>
        <source>Siege nach Zeile</source>
        <translation>各行获胜次数</translation>
    </message>
</context>
</TS>
