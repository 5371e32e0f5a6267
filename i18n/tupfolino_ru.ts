<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="de">
<context>
    <name>Coach</name>
    <message>
        <source>Diese Reihe kann nicht der Code sein: Zeile %1 hätte dann %2 × grün und %3 × gelb bekommen, nicht %4 × grün und %5 × gelb.</source>
        <translation>Этот ряд не может быть кодом: ряд %1 тогда получил бы %2 × зелёный и %3 × жёлтый, а не %4 × зелёный и %5 × жёлтый.</translation>
    </message>
    <message>
        <source>Diese Reihe kann nicht der Code sein: Der Hinweis hat an Stelle %1 %2 gezeigt.</source>
        <translation>Этот ряд не может быть кодом: подсказка показала %2 на месте %1.</translation>
    </message>
    <message>
        <source>ja</source>
        <translation>да</translation>
    </message>
    <message>
        <source>nein</source>
        <translation>нет</translation>
    </message>
    <message>
        <source>Rückblick</source>
        <translation>Разбор</translation>
    </message>
    <message>
        <source>gelöst</source>
        <translation>решено</translation>
    </message>
    <message>
        <source>Zeile %1: vorher %2, danach %3, konnte der Code sein: %4, schlimmstenfalls %5, bester Zug schlimmstenfalls %6</source>
        <translation>Ряд %1: до %2, после %3, мог быть кодом: %4, в худшем случае %5, лучший ход в худшем случае %6</translation>
    </message>
    <message>
        <source>Mit bestem Spiel ist jedes Spiel in höchstens 5 Zeilen gelöst.</source>
        <translation>При лучшей игре любая партия решается не более чем за 5 рядов.</translation>
    </message>
    <message>
        <source>Diese Reihe ist noch nicht voll.</source>
        <translation>Этот ряд ещё не заполнен.</translation>
    </message>
    <message>
        <source>Diese Reihe kann der Code sein.</source>
        <translation>Этот ряд может быть кодом.</translation>
    </message>
    <message>
        <source>Im strengen Modus muss jede Reihe der Code sein können.</source>
        <translation>В строгом режиме каждый ряд должен быть возможным кодом.</translation>
    </message>
    <message numerus="yes">
        <source>%n Codes sind möglich.</source>
        <translation>
            <numerusform>Возможен %n код.</numerusform>
            <numerusform>Возможны %n кода.</numerusform>
            <numerusform>Возможно %n кодов.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nach dem Hinweis: noch 1 möglicher Code.</source>
        <translation>После подсказки: остался 1 возможный код.</translation>
    </message>
    <message numerus="yes">
        <source>Nach dem Hinweis: noch %n mögliche Codes.</source>
        <translation>
            <numerusform>После подсказки: остался %n возможный код.</numerusform>
            <numerusform>После подсказки: осталось %n возможных кода.</numerusform>
            <numerusform>После подсказки: осталось %n возможных кодов.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nach Zeile %1: noch 1 möglicher Code.</source>
        <translation>После ряда %1: остался 1 возможный код.</translation>
    </message>
    <message numerus="yes">
        <source>Nach Zeile %1: noch %n mögliche Codes.</source>
        <translation>
            <numerusform>После ряда %1: остался %n возможный код.</numerusform>
            <numerusform>После ряда %1: осталось %n возможных кода.</numerusform>
            <numerusform>После ряда %1: осталось %n возможных кодов.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CoachWindow</name>
    <message>
        <source>Denkhilfe</source>
        <translation>Подсказчик</translation>
    </message>
</context>
<context>
    <name>Forms</name>
    <message>
        <source>Komponente &apos;%1&apos; nicht gefunden</source>
        <translation>Компонент &apos;%1&apos; не найден</translation>
    </message>
</context>
<context>
    <name>GameFlow</name>
    <message>
        <source>Spiel Nummer</source>
        <translation>Номер игры</translation>
    </message>
    <message>
        <source>Welches Spiel? (1 bis 999999)</source>
        <translation>Какую игру? (от 1 до 999999)</translation>
    </message>
    <message>
        <source>Bitte eine Zahl von 1 bis 999999 eingeben.</source>
        <translation>Пожалуйста, введите число от 1 до 999999.</translation>
    </message>
    <message>
        <source>OK. Ich bin bereit. Du bist dran!</source>
        <translation>OK. Я готов. Твой ход!</translation>
    </message>
    <message>
        <source>Ergebnis kopiert.</source>
        <translation>Результат скопирован.</translation>
    </message>
    <message>
        <source>Halt,halt! Die aktulle Zeile ist: %1 Die Zeilennummern stehen links neben den Kreisen!</source>
        <translation>Стоп, стоп! Текущий ряд: %1. Номера рядов стоят слева от кругов!</translation>
    </message>
    <message>
        <source>Das Spiel ist vorbei. Wähle &quot;Neues Spiel&quot; im Menü &quot;Spiel&quot;.</source>
        <translation>Игра окончена. Выбери «Новая игра» в меню «Игра».</translation>
    </message>
    <message>
        <source> Soll ich wirklich die Zeile %1 überprüfen? Du könnstest ja einen Fehler haben(Was du vermutlich auch hast).</source>
        <translation> Мне правда проверить ряд %1? У тебя ведь может быть ошибка (что, скорее всего, так и есть).</translation>
    </message>
    <message>
        <source>Was??? Du hast tatsächlich gegen mmiicchh gewonnen!!!</source>
        <translation>Что??? Тебе и правда удалось обыграть ммеенняя!!!</translation>
    </message>
    <message>
        <source>Entschuligung (Sorry), du hast (was mir sseehhrr leit tut) verloren.</source>
        <translation>Извиняюсь (Sorry), но ты (мне ооччеенньь жаль) в проигрыше.</translation>
    </message>
    <message>
        <source>OK. Es geht Weiter...</source>
        <translation>OK. Едем дальше...</translation>
    </message>
    <message>
        <source>Wollen Sie wirklich in die Highscoreliste eingetragen werden?</source>
        <translation>Вы действительно хотите попасть в таблицу рекордов?</translation>
    </message>
    <message>
        <source>Die aktive Zeile liegt nicht im richtigen Bereich</source>
        <translation>Активный ряд лежит вне допустимого диапазона</translation>
    </message>
    <message>
        <source>Sollen die oberen Kreise im Hauptfenster auch eingefärbt werden (es geht auch manuel)?</source>
        <translation>Раскрасить заодно и верхние круги в главном окне (можно и вручную)?</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>Deutsch</source>
        <extracomment>The name of your language, written in it, as the menu &quot;Language&quot; lists it beside the others.</extracomment>
        <translation>Русский</translation>
    </message>
</context>
<context>
    <name>QtDialogs</name>
    <message>
        <source>&amp;Ja</source>
        <translation>&amp;Да</translation>
    </message>
    <message>
        <source>&amp;Nein</source>
        <translation>&amp;Нет</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Bestätigung</source>
        <translation>Подтверждение</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>RowBar</name>
    <message numerus="yes">
        <source>Zeile %1: %n gewonnen</source>
        <translation>
            <numerusform>Ряд %1: %n победа</numerusform>
            <numerusform>Ряд %1: %n победы</numerusform>
            <numerusform>Ряд %1: %n побед</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Rules</name>
    <message>
        <source>Aktuelle Zeile: %1</source>
        <translation>Текущий ряд: %1</translation>
    </message>
</context>
<context>
    <name>ScoreEntry</name>
    <message>
        <source>Bitte geben Sie ihren Namen ein.</source>
        <translation>Пожалуйста, введите своё имя.</translation>
    </message>
    <message>
        <source>inkognito</source>
        <translation>инкогнито</translation>
    </message>
</context>
<context>
    <name>ScoreList</name>
    <message>
        <source>&apos;%1&apos; ist kein gültiger Integerwert</source>
        <translation>&apos;%1&apos; не является допустимым целым числом</translation>
    </message>
</context>
<context>
    <name>SharedResult</name>
    <message>
        <source>Tupfolino Tagesrätsel %1</source>
        <translation>Tupfolino Загадка дня %1</translation>
    </message>
    <message>
        <source>Tupfolino Spiel %1</source>
        <translation>Tupfolino Игра %1</translation>
    </message>
    <message>
        <source> – mit Hinweis</source>
        <translation> – с подсказкой</translation>
    </message>
    <message>
        <source> – mit Denkhilfe</source>
        <translation> – с подсказчиком</translation>
    </message>
</context>
<context>
    <name>StartupCheck</name>
    <message>
        <source>Prüfe QT_QPA_PLATFORM, und ob der Ordner „platforms“ mit qwindows.dll neben derizi.exe liegt; sonst installiere das Spiel neu.
</source>
        <translation>Проверь QT_QPA_PLATFORM и лежит ли папка «platforms» с qwindows.dll рядом с derizi.exe; если нет, установи игру заново.
</translation>
    </message>
    <message>
        <source>Tupfolino braucht eine grafische Arbeitsfläche (X11 oder Wayland). Starte das Spiel dort, zum Beispiel aus dem Anwendungsmenü.
</source>
        <translation>Tupfolino нужен графический рабочий стол (X11 или Wayland). Запусти игру там, например из меню приложений.
</translation>
    </message>
    <message>
        <source>Prüfe QT_QPA_PLATFORM, DISPLAY und WAYLAND_DISPLAY.
</source>
        <translation>Проверь QT_QPA_PLATFORM, DISPLAY и WAYLAND_DISPLAY.
</translation>
    </message>
    <message>
        <source>%1 ist nicht gesetzt</source>
        <translation>переменная %1 не задана</translation>
    </message>
    <message>
        <source>weder %1 noch %2 ist gesetzt</source>
        <translation>не задана ни переменная %1, ни %2</translation>
    </message>
    <message>
        <source>derizi: Keine grafische Anzeige: %1.
</source>
        <translation>derizi: Нет графического дисплея: %1.
</translation>
    </message>
    <message>
        <source>„%1“</source>
        <translation>«%1»</translation>
    </message>
    <message>
        <source> für %1</source>
        <extracomment>Follows &quot;platform plug-in&quot;: the platforms asked for, in quotes and separated by commas.</extracomment>
        <translation> для %1</translation>
    </message>
    <message>
        <source>derizi: Das Spiel kann kein Fenster öffnen: Qt fand kein nutzbares Plattform-Plugin%1. </source>
        <translation>derizi: Игра не может открыть окно: Qt не нашёл пригодного модуля платформы%1. </translation>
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
        <translation>Использование: derizi [--help | --version | --spiel N]

Tupfolino, цветовая головоломка: найди четыре спрятанных цвета не более чем за девять рядов.

  -h, --help     показать эту справку и выйти
  -v, --version  показать версию и выйти
      --spiel N  начать с игры номер N (от 1 до 999999)

Кроме того, derizi понимает обычные параметры Qt, например -platform NAME.
</translation>
    </message>
    <message>
        <source>derizi: %1: Bitte eine Zahl von 1 bis 999999 eingeben.
</source>
        <translation>derizi: %1: Пожалуйста, введите число от 1 до 999999.
</translation>
    </message>
    <message>
        <source>derizi: Unbekannte Option „%1“.
</source>
        <translation>derizi: Неизвестный параметр «%1».
</translation>
    </message>
    <message>
        <source>derizi: Unerwartetes Argument „%1“.
</source>
        <translation>derizi: Неожиданный аргумент «%1».
</translation>
    </message>
    <message>
        <source>derizi: %1: Bitte nur ein Spiel nennen.
</source>
        <translation>derizi: %1: Пожалуйста, укажите только одну игру.
</translation>
    </message>
</context>
<context>
    <name>Symbols</name>
    <message>
        <source>leer</source>
        <translation>пусто</translation>
    </message>
    <message>
        <source>rot</source>
        <translation>красный</translation>
    </message>
    <message>
        <source>ganz falsch</source>
        <translation>всё неверно</translation>
    </message>
    <message>
        <source>blau</source>
        <translation>синий</translation>
    </message>
    <message>
        <source>gelb</source>
        <translation>жёлтый</translation>
    </message>
    <message>
        <source>falscher Platz, richtige Farbe</source>
        <translation>не то место, верный цвет</translation>
    </message>
    <message>
        <source>grün</source>
        <translation>зелёный</translation>
    </message>
    <message>
        <source>richtiger Platz, richtige Farbe</source>
        <translation>верное место, верный цвет</translation>
    </message>
    <message>
        <source>lila</source>
        <translation>лиловый</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Highscorliste</source>
        <translation>Таблица рекордов</translation>
    </message>
    <message>
        <source>Namen</source>
        <translation>Имена</translation>
    </message>
    <message>
        <source>Zeilen</source>
        <translation>Ряды</translation>
    </message>
    <message>
        <source>Niemand</source>
        <translation>Никто</translation>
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
        <translation>Справка</translation>
    </message>
    <message>
        <source>Spiel-Beschreibung:                      Bei diesem Spiel macht der Computer durch Zufall eine Farbenreihenfolge (z.b. Rot-Gelb- Blau-Rot) , der Spieler muss versuchen diese Reihenfolge zu erraten.Er hat neun Versuche, es gibt 5 Farben. Die Reihe muss aus</source>
        <extracomment>The rules, in three parts that read as one text: each part may end and the next begin in mid-sentence. The spaces after the heading push the rest onto a line of its own.</extracomment>
        <translation>Описание игры:                      В этой игре компьютер наугад составляет последовательность цветов (например, красный-жёлтый-синий-красный), а игрок должен попытаться эту последовательность угадать. У него девять попыток, а цветов 5. Ряд должен состоять из</translation>
    </message>
    <message>
        <source>4 Farben bestehen, es darf die Farbe beliebig oft vorkommen. Nach jedem Versuch wird die eingegebene Lösung Farbe für Farbe mit der Reihe verglichen. Für jede Richtige  (richtiger Platz, richtige Farbe) färbt sich ein Kasten grün, für jede Farbe </source>
        <extracomment>The second of the rules&apos; three parts.</extracomment>
        <translation>4 цветов, и любой цвет может встречаться сколько угодно раз. После каждой попытки введённое решение цвет за цветом сравнивается с загаданным рядом. За каждый верный (верное место, верный цвет) квадрат становится зелёным, за каждый цвет, </translation>
    </message>
    <message>
        <source>die die richtige Farbe, aber die falsche Position hat färbt sich ein Kasten gelb, für jede ganz Falsche färbt sich ein Kasten Rot. Wenn man Hilfe braucht bewegt man den Mauszeiger auf das Bildschirmteil zu dem man Hilfe braucht.</source>
        <extracomment>The last of the rules&apos; three parts.</extracomment>
        <translation>который верен, но стоит не на своём месте, квадрат становится жёлтым, а за каждый совсем неверный — красным. Если нужна помощь, указатель мыши наводят на ту часть экрана, с которой нужна помощь.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TInfof</name>
    <message>
        <source>Bild: ein kleines Spielbrett mit bunten Kreisen</source>
        <translation>Картинка: маленькое игровое поле с цветными кругами</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>von Quorvant</source>
        <translation>от Quorvant</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Версия: %1</translation>
    </message>
    <message>
        <source>Programmierung: Henrike Lassberg                                                  Design: Jonte Wiesmahl                                                            Ton: Mirela Ostkamp</source>
        <extracomment>Each role&apos;s line is padded past the label&apos;s width, so that the next role starts a new line.</extracomment>
        <translation>Программирование: Henrike Lassberg                                                  Дизайн: Jonte Wiesmahl                                                            Звук: Mirela Ostkamp</translation>
    </message>
    <message>
        <source>Danke an: Bertold Fennrich</source>
        <translation>Спасибо: Bertold Fennrich</translation>
    </message>
    <message>
        <source>Tel: 000 000</source>
        <extracomment>Short enough to end before the OK button.</extracomment>
        <translation>Тел.: 000 000</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TRegistry</name>
    <message>
        <source>Konnte Daten für &apos;%1&apos; nicht setzen</source>
        <translation>Не удалось записать данные для &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Konnte Daten für &apos;%1&apos; nicht holen</source>
        <translation>Не удалось получить данные для &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Ungültiger Datentyp für &apos;%1&apos;</source>
        <translation>Недопустимый тип данных для &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>TStatistik</name>
    <message>
        <source>Die Statistik kann nicht gespeichert werden.</source>
        <translation>Не удаётся сохранить статистику.</translation>
    </message>
    <message>
        <source>Die Statistik kann nicht gelesen werden.</source>
        <translation>Не удаётся прочитать статистику.</translation>
    </message>
    <message>
        <source>Gespielt: %1</source>
        <translation>Сыграно: %1</translation>
    </message>
    <message>
        <source>Gewonnen: %1</source>
        <translation>Выиграно: %1</translation>
    </message>
    <message>
        <source>Verloren: %1</source>
        <translation>Проиграно: %1</translation>
    </message>
    <message>
        <source>Abgebrochen: %1</source>
        <translation>Брошено: %1</translation>
    </message>
    <message>
        <source>Siegquote: %1 %</source>
        <translation>Доля побед: %1 %</translation>
    </message>
    <message>
        <source>Serie: %1</source>
        <translation>Серия: %1</translation>
    </message>
    <message>
        <source>Beste Serie: %1</source>
        <translation>Лучшая серия: %1</translation>
    </message>
    <message>
        <source>Tagesserie: %1</source>
        <translation>Дневная серия: %1</translation>
    </message>
    <message>
        <source>Beste Tagesserie: %1</source>
        <translation>Лучшая дневная серия: %1</translation>
    </message>
    <message>
        <source>Statistik</source>
        <translation>Статистика</translation>
    </message>
    <message>
        <source>Siege nach Zeile:</source>
        <translation>Победы по рядам:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>Statistik wirklich löschen?</source>
        <translation>Действительно стереть статистику?</translation>
    </message>
</context>
<context>
    <name>TTupfolino</name>
    <message>
        <source>Zeile %1, Kreis %2: %3</source>
        <translation>Ряд %1, круг %2: %3</translation>
    </message>
    <message>
        <source>Zeile %1, Kasten %2: %3</source>
        <translation>Ряд %1, квадрат %2: %3</translation>
    </message>
    <message>
        <source>Wenn man sie ankliegt verben sie sich in der eingestelten Farbe. Aber nur in der aktiven Zeile. Name: Kreise</source>
        <translation>Если по ним щёлкнуть, они окрашиваются в выбранный цвет. Но только в активном ряду. Имя: Круги</translation>
    </message>
    <message>
        <source>Hier wird wenn man auf OK klickt die aktive Zeile überprüft. Name: Kasten</source>
        <translation>Здесь, когда нажимаешь OK, проверяется активный ряд. Имя: Квадраты</translation>
    </message>
    <message>
        <source>Zeigt die Zeilennummern. Name Zeilennummern</source>
        <translation>Показывает номера рядов. Имя: Номера рядов</translation>
    </message>
    <message>
        <source>Zeilennummern 1 bis 9</source>
        <translation>Номера рядов с 1 по 9</translation>
    </message>
    <message>
        <source>Hier wird die aktuelle Zeile angezeigt. Name: Aktuelle Zeile.</source>
        <translation>Здесь показан текущий ряд. Имя: Текущий ряд.</translation>
    </message>
    <message>
        <source>Lösung %1: %2</source>
        <translation>Решение %1: %2</translation>
    </message>
    <message>
        <source>Wenn man verliert (oder gewinnt ) wird hier die Lösung angezeigt. Name Lösungsfelder</source>
        <translation>Когда проиграешь (или выиграешь), здесь появится решение. Имя: Поля решения</translation>
    </message>
    <message>
        <source>= richtiger Platz, richtige Farbe</source>
        <translation>= верное место, верный цвет</translation>
    </message>
    <message>
        <source>= falscher Platz, richtige Farbe</source>
        <translation>= не то место, верный цвет</translation>
    </message>
    <message>
        <source>= ganz falsch</source>
        <translation>= всё неверно</translation>
    </message>
    <message>
        <source>R</source>
        <comment>red</comment>
        <translation>К</translation>
    </message>
    <message>
        <source>B</source>
        <comment>blue</comment>
        <translation>С</translation>
    </message>
    <message>
        <source>G</source>
        <comment>yellow</comment>
        <translation>Ж</translation>
    </message>
    <message>
        <source>G</source>
        <comment>lime</comment>
        <translation>З</translation>
    </message>
    <message>
        <source>L</source>
        <comment>fuchsia</comment>
        <translation>Л</translation>
    </message>
    <message>
        <source>Hier kann man die aktive Farbe einstellen. Name Farbeimer.</source>
        <translation>Здесь выбирают активный цвет. Имя: Банки с краской.</translation>
    </message>
    <message>
        <source>Farbe %1</source>
        <translation>Цвет %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Wenn man hier drauf klickt werden beim draufklick die Zeilen überprüft. Name OK-Schalter</source>
        <translation>Если сюда щёлкнуть, то при щелчке проверяются ряды. Имя: Кнопка OK</translation>
    </message>
    <message>
        <source>&amp;Spiel</source>
        <translation>&amp;Игра</translation>
    </message>
    <message>
        <source>Neues Spiel</source>
        <translation>Новая игра</translation>
    </message>
    <message>
        <source>Spiel Nummer …</source>
        <translation>Номер игры …</translation>
    </message>
    <message>
        <source>Tagesrätsel</source>
        <translation>Загадка дня</translation>
    </message>
    <message>
        <source>Ergebnis kopieren</source>
        <translation>Копировать результат</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>&amp;Extras</source>
        <translation>&amp;Сервис</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Подсказка</translation>
    </message>
    <message>
        <source>Highscors</source>
        <translation>Рекорды</translation>
    </message>
    <message>
        <source>Farbsymbole</source>
        <translation>Значки цветов</translation>
    </message>
    <message>
        <source>Statistik</source>
        <translation>Статистика</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Wie das System</source>
        <translation>Как в системе</translation>
    </message>
    <message>
        <source>Denkhilfe</source>
        <translation>Подсказчик</translation>
    </message>
    <message>
        <source>Strenger Modus</source>
        <translation>Строгий режим</translation>
    </message>
    <message>
        <source>Gilt ab dem nächsten Spiel, wenn schon eine Reihe geprüft ist.</source>
        <translation>Действует со следующей игры, если ряд уже проверен.</translation>
    </message>
</context>
<context>
    <name>Topt</name>
    <message>
        <source>Hinweis Position %1: %2</source>
        <translation>Подсказка, позиция %1: %2</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Подсказка</translation>
    </message>
    <message>
        <source>A C H T U N G: Benutzen sie dieses Hinweisfenster wird die aktive Zeile  um eins nach unten verschoben. </source>
        <translation>В Н И М А Н И Е: если воспользоваться этим окном подсказки, активный ряд сдвинется на один вниз. </translation>
    </message>
    <message>
        <source>Klicken Sie den Kreis an zu dem sie die Farbe wissen wollen. Es funktioniert nur wen die aktive Zeile zwischen 6 und 9 liegt.</source>
        <translation>Щёлкните по кругу, цвет которого хотите узнать. Это работает, только если активный ряд лежит между 6 и 9.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>WinsChart</name>
    <message>
        <source>Siege nach Zeile</source>
        <translation>Победы по рядам</translation>
    </message>
</context>
</TS>
