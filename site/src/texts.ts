import { version } from '../../package.json';
import type { SiteLocale } from './locale';

const en = {
  'site.home': 'Wendelmoor',
  'site.download': 'Download for Linux',
  'site.play': 'Play in the browser',
  'site.legal': 'Legal notice',
  'site.privacy': 'Privacy',
  'site.support': 'Support',
  'site.languages': 'Language',
  'site.image_alt':
    'Three rooms of the Sokolov flat: the living room with Wendel the llama stool, Lena’s desk and the kitchen table.',

  'landing.title': 'Wendelmoor — a detective story in one small flat',
  'landing.description':
    'A point-and-click detective game. A private eye wakes up on a stranger’s sofa: the afternoon is gone, his phone is gone, and a pair of garnet earrings is still missing. For Linux and the browser, in English, German and Russian.',
  'landing.subtitle': 'One flat, one afternoon, one stolen pair of earrings.',
  'landing.story1':
    'My name is Konrad Vogt. I find things for people: lost dogs, lost husbands, lost nerve. On Saturday Mira Sokolova hired me to find her mother’s garnet earrings, gone from a jewellery box in her own hall. She gave me a key and her number on a yellow note, and asked me to look round on Sunday afternoon, while the flat was empty.',
  'landing.story2':
    'It wasn’t empty. Her brother Danya was home, friendly as a puppy, and made me a coffee. Now the ceiling above me is not my ceiling, it is half past four, and my phone is gone, along with the note with my client’s number. Mira is home at seven.',
  'landing.download': 'Download for Linux',
  'landing.download_note': `Version ${version} · one file for 64-bit Linux PCs`,
  'landing.play': 'Play in the browser',
  'landing.picture_living':
    'The Sokolovs’ living room: a blue sofa, a big television and Wendel, the wooden llama stool.',
  'landing.flat_heading': 'The flat',
  'landing.flat_text':
    'Four rooms, twenty views, and everything in them can be looked at: the hall with its sideboard, the living room where Wendel stands guard, the kitchen, and Lena’s room with her calendar and her drawings. Click whatever catches your eye, pick things up and put them together.',
  'landing.picture_hall': 'The hall',
  'landing.picture_kitchen': 'The kitchen table',
  'landing.picture_bedroom': 'Lena’s room',
  'landing.picture_desk': 'Lena’s desk',
  'landing.feature_search':
    'Search every corner, zoom into close-ups, and carry what you find in your pockets.',
  'landing.feature_papers':
    'Read what the family leaves lying about, each page drawn as real paper: notes, a pharmacy receipt, a betting slip, a letter from school, a diary with a lock.',
  'landing.feature_locks':
    'Work out two three-wheel locks and the passcode of an old phone, piece a torn note back together, and close the case with one telephone call.',
  'landing.feature_help':
    'A journal, a case file with every clue and every person, and hints that point the way without giving away the ending. The clock runs while you work, and at the end a score tells you how well you did.',
  'landing.feature_languages': 'In English, German and Russian; the journal and the hints are read aloud.',
  'landing.download_heading': 'Download and start',
  'landing.package_heading': 'Debian package',
  'landing.package_install':
    'Install it with apt, which brings the libraries it needs along; Wendelmoor then appears among your games:',
  'landing.single_heading': 'Single executable file',
  'landing.megabytes': 'MB',
  'landing.needs': 'The desktop game is a single executable file for Linux. It needs:',
  'landing.needs_system':
    'Debian 12 or Ubuntu 22.04 or newer, on a 64-bit PC (x86-64), with a graphical desktop;',
  'landing.needs_packages':
    'GTK 3 and WebKitGTK 4.1, GNU libmicrohttpd, Brotli, and the GStreamer plugins for the short films. Most desktops have them already; this command installs whatever is missing:',
  'landing.start': 'Then mark the downloaded file as executable and start it:',
  'landing.web': 'No Linux at hand? The same game runs in a current web browser, nothing to install:',

  'consent.text':
    'May we count this visit? The tally stays in your browser and is never sent anywhere. Until you agree, nothing is counted.',
  'consent.accept': 'Count it',
  'consent.decline': 'No, thanks',

  'legal.title': 'Legal notice',
  'legal.description': 'Who makes Wendelmoor, and the licences of the fonts and libraries it ships with.',
  'legal.publisher': 'Wendelmoor is written, built and published by the Wendelmoor team.',
  'legal.copyright':
    'The story, texts, pictures, recordings and films of the game are protected by copyright: © 2026 the Wendelmoor team. All rights reserved.',
  'legal.fonts_heading': 'Fonts',
  'legal.fonts_text':
    'The game and this site set their texts in these typefaces. They come from the @fontsource packages and are served from here, not from a font service.',
  'legal.fonts_file': 'Full licence texts of the fonts',
  'legal.software_heading': 'Software',
  'legal.software_text': 'The game is built with these libraries, which are part of every copy:',
  'legal.system_text':
    'The desktop game also uses these libraries of your Linux system, which your distribution provides under their own licences:',
  'legal.mit_heading': 'The MIT License',
  'legal.pictures_heading': 'Pictures, sounds and icons',
  'legal.pictures_text':
    'The flat, its films, the voices, the sound effects and the icons were made for Wendelmoor and may not be reused without permission.',
  'legal.icons_file': 'About the icons',

  'privacy.title': 'Privacy',
  'privacy.description':
    'What Wendelmoor and this web site keep about you: your saved game, on your own device, and nothing else.',
  'privacy.summary':
    'Wendelmoor has no accounts, no advertising and no analytics. The game sends nothing over the network; what it remembers stays on your device.',
  'privacy.game_heading': 'What the game keeps',
  'privacy.game_text':
    'Your saved game, your settings (language, volume, colour scheme), which hints have already been read aloud, which tips you have closed, and whether and when the game has asked you for a review.',
  'privacy.desktop':
    'The desktop game keeps all of this in one file, game.json, in its own folder under your data folder (or under $XDG_DATA_HOME, if you have set it):',
  'privacy.desktop_webview':
    'Next to it, in folders named webview under ~/.local/share and ~/.cache, the built-in web view keeps its own working data.',
  'privacy.web':
    'The game in the browser keeps the same records in your browser’s local storage for this site, under names that begin with “wendel.”.',
  'privacy.forget':
    'To make the game forget everything, delete its folder under ~/.local/share and its folder under ~/.cache; in the browser, clear this site’s data.',
  'privacy.site_heading': 'What this web site keeps',
  'privacy.site_text':
    'This site sets no cookies and loads nothing from other servers: its fonts and pictures come from here. It keeps three things in your browser: the language you last chose, so that the pages open in it next time; your answer in the banner, so that it asks only once; and, only if you agree there, a count of your visits. None of them is ever sent anywhere.',
  'privacy.links_heading': 'Links that leave the game',
  'privacy.links_text':
    'The privacy and terms links in the game’s settings, and a store page if you choose to rate the game, open in your own web browser. What happens there is up to that site.',

  'support.title': 'Support',
  'support.description':
    'Help with starting Wendelmoor on Linux, with saved games, and with a case that has gone cold.',
  'support.summary': 'Most problems have a one-line answer. Here are the ones we know.',
  'support.start_heading': 'The game does not start',
  'support.denied': '“Permission denied”',
  'support.denied_fix':
    'The file lost its executable mark on the way down. Give it back and start the game again:',
  'support.libraries': '“error while loading shared libraries”',
  'support.libraries_fix':
    'A library of your system is missing. This command installs everything the game needs:',
  'support.display': '“cannot open display” or nothing at all',
  'support.display_fix':
    'The game opens a window, so it needs a graphical desktop (X11 or Wayland). It does not start over a plain SSH connection or on a server without a screen.',
  'support.films': 'The short films between rooms stay black',
  'support.films_fix':
    'Install the GStreamer plugins gstreamer1.0-plugins-good and gstreamer1.0-libav, then start the game again.',
  'support.saves_heading': 'Saved games',
  'support.saves_text':
    'The game saves after every step, so quitting never costs you anything. To start from nothing, choose New game on the title screen, or delete this file while the game is closed:',
  'support.saves_web':
    'In the browser the game saves into the browser’s storage for this site. A private window forgets it when it closes, and so does clearing the site’s data.',
  'support.stuck_heading': 'Stuck in the case?',
  'support.stuck_text':
    'Ask for a hint in the game: it points you to where to look next without spoiling the ending. The case file keeps every clue and every person you have met, and the journal remembers what Konrad has already worked out.',
  'support.web_heading': 'Playing in the browser',
  'support.web_text':
    'The web version needs nothing but a current browser. It is the same game, and it keeps its own saves.',
};

export type TextKey = keyof typeof en;

const de: Record<TextKey, string> = {
  'site.home': 'Wendelmoor',
  'site.download': 'Für Linux herunterladen',
  'site.play': 'Im Browser spielen',
  'site.legal': 'Impressum',
  'site.privacy': 'Datenschutz',
  'site.support': 'Hilfe',
  'site.languages': 'Sprache',
  'site.image_alt':
    'Drei Zimmer der Wohnung Sokolov: das Wohnzimmer mit dem Lamahocker Wendel, Lenas Schreibtisch und der Küchentisch.',

  'landing.title': 'Wendelmoor — ein Krimi in einer kleinen Wohnung',
  'landing.description':
    'Ein Point-and-Click-Krimi. Ein Privatdetektiv wacht auf einem fremden Sofa auf: Der Nachmittag ist weg, sein Handy ist weg, und ein Paar Granatohrringe fehlt noch immer. Für Linux und den Browser, auf Deutsch, Englisch und Russisch.',
  'landing.subtitle': 'Eine Wohnung, ein Nachmittag, ein gestohlenes Paar Ohrringe.',
  'landing.story1':
    'Ich heiße Konrad Vogt. Ich finde Dinge für Leute: entlaufene Hunde, entlaufene Ehemänner, verlorene Nerven. Am Samstag hat Mira Sokolova mich beauftragt, die Granatohrringe ihrer Mutter zu finden, verschwunden aus einem Schmuckkästchen in ihrem eigenen Flur. Sie gab mir einen Schlüssel und ihre Nummer auf einem gelben Zettel und bat mich, mich am Sonntagnachmittag umzusehen, solange die Wohnung leer ist.',
  'landing.story2':
    'Sie war nicht leer. Ihr Bruder Danja war zu Hause, zutraulich wie ein junger Hund, und kochte mir einen Kaffee. Jetzt ist die Decke über mir nicht meine Decke, es ist halb fünf, und mein Handy ist weg, samt dem Zettel mit der Nummer meiner Klientin. Um sieben kommt Mira nach Hause.',
  'landing.download': 'Für Linux herunterladen',
  'landing.download_note': `Version ${version} · eine Datei für 64-Bit-PCs mit Linux`,
  'landing.play': 'Im Browser spielen',
  'landing.picture_living':
    'Das Wohnzimmer der Sokolovs: ein blaues Sofa, ein großer Fernseher und Wendel, der hölzerne Lamahocker.',
  'landing.flat_heading': 'Die Wohnung',
  'landing.flat_text':
    'Vier Zimmer, zwanzig Ansichten, und alles darin lässt sich untersuchen: der Flur mit der Kommode, das Wohnzimmer, in dem Wendel Wache hält, die Küche und Lenas Zimmer mit ihrem Kalender und ihren Zeichnungen. Klick an, was dir auffällt, steck es ein und kombiniere.',
  'landing.picture_hall': 'Der Flur',
  'landing.picture_kitchen': 'Der Küchentisch',
  'landing.picture_bedroom': 'Lenas Zimmer',
  'landing.picture_desk': 'Lenas Schreibtisch',
  'landing.feature_search':
    'Durchsuche jeden Winkel, sieh dir Nahaufnahmen an und steck ein, was du findest.',
  'landing.feature_papers':
    'Lies, was die Familie herumliegen lässt, jede Seite als echtes Papier gezeichnet: Zettel, ein Apothekenbon, ein Wettschein, ein Brief von der Schule, ein Tagebuch mit Schloss.',
  'landing.feature_locks':
    'Knacke zwei Zahlenschlösser und die Sperre eines alten Handys, setz einen zerrissenen Zettel wieder zusammen und schließ den Fall mit einem einzigen Anruf ab.',
  'landing.feature_help':
    'Ein Journal, eine Fallakte mit allen Beweisen und Personen und Tipps, die den Weg zeigen, ohne das Ende zu verraten. Die Uhr läuft, während du ermittelst, und am Ende sagt dir eine Punktzahl, wie gut du warst.',
  'landing.feature_languages': 'Auf Deutsch, Englisch und Russisch; Journal und Tipps werden vorgelesen.',
  'landing.download_heading': 'Herunterladen und starten',
  'landing.package_heading': 'Debian-Paket',
  'landing.package_install':
    'Installiere es mit apt, das die nötigen Bibliotheken gleich mitbringt; danach findest du Wendelmoor bei deinen Spielen:',
  'landing.single_heading': 'Einzelne ausführbare Datei',
  'landing.megabytes': 'MB',
  'landing.needs': 'Das Desktop-Spiel ist eine einzige ausführbare Datei für Linux. Es braucht:',
  'landing.needs_system':
    'Debian 12 oder Ubuntu 22.04 oder neuer, auf einem 64-Bit-PC (x86-64), mit grafischer Oberfläche;',
  'landing.needs_packages':
    'GTK 3 und WebKitGTK 4.1, GNU libmicrohttpd, Brotli und die GStreamer-Plugins für die kurzen Filme. Die meisten Desktops haben sie schon; dieser Befehl installiert, was fehlt:',
  'landing.start': 'Dann die heruntergeladene Datei ausführbar machen und starten:',
  'landing.web': 'Kein Linux zur Hand? Dasselbe Spiel läuft in einem aktuellen Browser, ohne Installation:',

  'consent.text':
    'Dürfen wir diesen Besuch zählen? Die Strichliste bleibt in deinem Browser und wird nirgendwohin gesendet. Bis du zustimmst, wird nichts gezählt.',
  'consent.accept': 'Zählen',
  'consent.decline': 'Nein, danke',

  'legal.title': 'Impressum',
  'legal.description':
    'Wer Wendelmoor macht, und die Lizenzen der Schriften und Bibliotheken, die darin stecken.',
  'legal.publisher': 'Wendelmoor wird vom Wendelmoor-Team geschrieben, gebaut und veröffentlicht.',
  'legal.copyright':
    'Geschichte, Texte, Bilder, Aufnahmen und Filme des Spiels sind urheberrechtlich geschützt: © 2026 das Wendelmoor-Team. Alle Rechte vorbehalten.',
  'legal.fonts_heading': 'Schriften',
  'legal.fonts_text':
    'Das Spiel und diese Website setzen ihre Texte in diesen Schriften. Sie stammen aus den @fontsource-Paketen und werden von hier ausgeliefert, nicht von einem Schriftendienst.',
  'legal.fonts_file': 'Vollständige Lizenztexte der Schriften',
  'legal.software_heading': 'Software',
  'legal.software_text': 'Das Spiel ist mit diesen Bibliotheken gebaut, die in jeder Kopie enthalten sind:',
  'legal.system_text':
    'Das Desktop-Spiel nutzt außerdem diese Bibliotheken deines Linux-Systems, die deine Distribution unter ihren eigenen Lizenzen bereitstellt:',
  'legal.mit_heading': 'Die MIT-Lizenz (englischer Originaltext)',
  'legal.pictures_heading': 'Bilder, Töne und Symbole',
  'legal.pictures_text':
    'Die Wohnung, ihre Filme, die Stimmen, die Geräusche und die Symbole wurden für Wendelmoor gemacht und dürfen nicht ohne Erlaubnis weiterverwendet werden.',
  'legal.icons_file': 'Zu den Symbolen',

  'privacy.title': 'Datenschutz',
  'privacy.description':
    'Was Wendelmoor und diese Website über dich speichern: deinen Spielstand, auf deinem eigenen Gerät, und sonst nichts.',
  'privacy.summary':
    'Wendelmoor hat keine Konten, keine Werbung und keine Analyse. Das Spiel sendet nichts über das Netz; was es sich merkt, bleibt auf deinem Gerät.',
  'privacy.game_heading': 'Was das Spiel speichert',
  'privacy.game_text':
    'Deinen Spielstand, deine Einstellungen (Sprache, Lautstärke, Farbschema), welche Tipps schon vorgelesen wurden, welche Einblendungen du weggeklickt hast und ob und wann das Spiel dich um eine Bewertung gebeten hat.',
  'privacy.desktop':
    'Das Desktop-Spiel legt all das in einer einzigen Datei ab, game.json, in seinem eigenen Ordner unter deinem Datenordner (oder unter $XDG_DATA_HOME, falls gesetzt):',
  'privacy.desktop_webview':
    'Daneben, in Ordnern namens webview unter ~/.local/share und ~/.cache, hält die eingebaute Webansicht ihre eigenen Arbeitsdaten.',
  'privacy.web':
    'Das Spiel im Browser speichert dieselben Einträge im lokalen Speicher deines Browsers für diese Website, unter Namen, die mit „wendel.“ beginnen.',
  'privacy.forget':
    'Damit das Spiel alles vergisst, lösch seinen Ordner unter ~/.local/share und seinen Ordner unter ~/.cache; im Browser löschst du die Website-Daten dieser Seite.',
  'privacy.site_heading': 'Was diese Website speichert',
  'privacy.site_text':
    'Diese Website setzt keine Cookies und lädt nichts von fremden Servern: Schriften und Bilder kommen von hier. In deinem Browser merkt sie sich drei Dinge: die zuletzt gewählte Sprache, damit die Seiten beim nächsten Mal darin öffnen; deine Antwort im Hinweis, damit er nur einmal fragt; und, nur wenn du dort zustimmst, die Zahl deiner Besuche. Nichts davon wird irgendwohin gesendet.',
  'privacy.links_heading': 'Links, die aus dem Spiel hinausführen',
  'privacy.links_text':
    'Die Links zu Datenschutz und Nutzungsbedingungen in den Einstellungen des Spiels und eine Store-Seite, falls du das Spiel bewerten möchtest, öffnen sich in deinem eigenen Browser. Was dort geschieht, liegt bei der jeweiligen Seite.',

  'support.title': 'Hilfe',
  'support.description':
    'Hilfe beim Starten von Wendelmoor unter Linux, bei Spielständen und bei einem Fall, der feststeckt.',
  'support.summary': 'Die meisten Probleme haben eine Antwort in einer Zeile. Hier sind die, die wir kennen.',
  'support.start_heading': 'Das Spiel startet nicht',
  'support.denied': '„Permission denied“ (Keine Berechtigung)',
  'support.denied_fix':
    'Die Datei hat beim Herunterladen ihr Ausführungsrecht verloren. Gib es ihr zurück und starte das Spiel erneut:',
  'support.libraries': '„error while loading shared libraries“',
  'support.libraries_fix':
    'Deinem System fehlt eine Bibliothek. Dieser Befehl installiert alles, was das Spiel braucht:',
  'support.display': '„cannot open display“ oder gar nichts',
  'support.display_fix':
    'Das Spiel öffnet ein Fenster und braucht deshalb eine grafische Oberfläche (X11 oder Wayland). Über eine reine SSH-Verbindung oder auf einem Server ohne Bildschirm startet es nicht.',
  'support.films': 'Die kurzen Filme zwischen den Zimmern bleiben schwarz',
  'support.films_fix':
    'Installiere die GStreamer-Plugins gstreamer1.0-plugins-good und gstreamer1.0-libav und starte das Spiel neu.',
  'support.saves_heading': 'Spielstände',
  'support.saves_text':
    'Das Spiel speichert nach jedem Schritt, Beenden kostet dich also nie etwas. Um ganz von vorn anzufangen, wähle im Titelbild „Neues Spiel“ oder lösche bei geschlossenem Spiel diese Datei:',
  'support.saves_web':
    'Im Browser speichert das Spiel im Speicher des Browsers für diese Website. Ein privates Fenster vergisst den Spielstand beim Schließen, ebenso das Löschen der Website-Daten.',
  'support.stuck_heading': 'Du kommst nicht weiter?',
  'support.stuck_text':
    'Drück im Spiel auf „Tipp“: Er zeigt dir, wo du als Nächstes suchen solltest, ohne das Ende zu verraten. Die Fallakte hält jeden Beweis und jede Person fest, der du begegnet bist, und das Journal weiß, was Konrad schon herausgefunden hat.',
  'support.web_heading': 'Im Browser spielen',
  'support.web_text':
    'Die Web-Version braucht nur einen aktuellen Browser. Es ist dasselbe Spiel, mit eigenen Spielständen.',
};

const ru: Record<TextKey, string> = {
  'site.home': 'Wendelmoor',
  'site.download': 'Скачать для Linux',
  'site.play': 'Играть в браузере',
  'site.legal': 'Правовая информация',
  'site.privacy': 'Конфиденциальность',
  'site.support': 'Поддержка',
  'site.languages': 'Язык',
  'site.image_alt':
    'Три комнаты квартиры Соколовых: гостиная с табуретом-ламой Венделем, письменный стол Лены и кухонный стол.',

  'landing.title': 'Wendelmoor — детектив в одной маленькой квартире',
  'landing.description':
    'Детективная игра в жанре «укажи и щёлкни». Частный сыщик просыпается на чужом диване: день пропал, телефон пропал, а гранатовые серьги так и не нашлись. Для Linux и браузера, на русском, английском и немецком.',
  'landing.subtitle': 'Одна квартира, один день, одна пара украденных серёг.',
  'landing.story1':
    'Меня зовут Конрад Фогт. Я нахожу пропажи: сбежавших собак, сбежавших мужей, сдавшие нервы. В субботу Мира Соколова наняла меня найти гранатовые серьги своей матери, пропавшие из шкатулки в её собственной прихожей. Она дала мне ключ и свой номер на жёлтой записке и попросила осмотреться в воскресенье днём, пока в квартире никого нет.',
  'landing.story2':
    'Квартира не была пуста. Её брат Даня оказался дома, приветливый, как щенок, и сварил мне кофе. Теперь надо мной чужой потолок, на часах половина пятого, а мой телефон пропал — вместе с запиской, где был номер клиентки. В семь Мира вернётся домой.',
  'landing.download': 'Скачать для Linux',
  'landing.download_note': `Версия ${version} · один файл для 64-битных ПК с Linux`,
  'landing.play': 'Играть в браузере',
  'landing.picture_living':
    'Гостиная Соколовых: синий диван, большой телевизор и Вендель, деревянный табурет-лама.',
  'landing.flat_heading': 'Квартира',
  'landing.flat_text':
    'Четыре комнаты, двадцать видов, и всё в них можно осмотреть: прихожую с комодом, гостиную, где на страже стоит Вендель, кухню и комнату Лены с её календарём и рисунками. Щёлкайте по всему, что бросится в глаза, забирайте находки и соединяйте их.',
  'landing.picture_hall': 'Прихожая',
  'landing.picture_kitchen': 'Кухонный стол',
  'landing.picture_bedroom': 'Комната Лены',
  'landing.picture_desk': 'Стол Лены',
  'landing.feature_search': 'Обыщите каждый угол, рассмотрите всё вблизи и рассуйте находки по карманам.',
  'landing.feature_papers':
    'Читайте то, что семья оставляет на виду, — каждая страница нарисована как настоящая бумага: записки, аптечный чек, ставочный билет, письмо из школы, дневник на замочке.',
  'landing.feature_locks':
    'Подберите коды к двум кодовым замкам и к старому телефону, соберите разорванную записку и закройте дело одним телефонным звонком.',
  'landing.feature_help':
    'Журнал, дело, где собраны все улики и все фигуранты, и подсказки, которые указывают путь, но не выдают развязку. Пока вы ищете, идут часы, а в конце счёт покажет, насколько хорошо вы справились.',
  'landing.feature_languages': 'На русском, английском и немецком; записи журнала и подсказки звучат вслух.',
  'landing.download_heading': 'Скачать и запустить',
  'landing.package_heading': 'Пакет для Debian',
  'landing.package_install':
    'Установите его через apt: он сам поставит нужные библиотеки, и Wendelmoor появится среди ваших игр:',
  'landing.single_heading': 'Один исполняемый файл',
  'landing.megabytes': 'МБ',
  'landing.needs': 'Настольная версия — это один исполняемый файл для Linux. Ей нужны:',
  'landing.needs_system':
    'Debian 12 или Ubuntu 22.04 и новее, 64-битный ПК (x86-64) и графический рабочий стол;',
  'landing.needs_packages':
    'GTK 3 и WebKitGTK 4.1, GNU libmicrohttpd, Brotli и плагины GStreamer для коротких роликов. На большинстве систем всё это уже есть; эта команда доставит недостающее:',
  'landing.start': 'Затем сделайте скачанный файл исполняемым и запустите его:',
  'landing.web': 'Нет под рукой Linux? Та же игра работает в современном браузере, без установки:',

  'consent.text':
    'Можно посчитать этот визит? Счётчик остаётся в вашем браузере и никуда не отправляется. Пока вы не согласитесь, ничего не считается.',
  'consent.accept': 'Посчитать',
  'consent.decline': 'Нет, спасибо',

  'legal.title': 'Правовая информация',
  'legal.description': 'Кто делает Wendelmoor и по каким лицензиям в нём используются шрифты и библиотеки.',
  'legal.publisher': 'Игру Wendelmoor пишет, собирает и издаёт команда Wendelmoor.',
  'legal.copyright':
    'Сюжет, тексты, изображения, записи и ролики игры охраняются авторским правом: © 2026 команда Wendelmoor. Все права защищены.',
  'legal.fonts_heading': 'Шрифты',
  'legal.fonts_text':
    'Тексты игры и этого сайта набраны этими шрифтами. Они взяты из пакетов @fontsource и загружаются отсюда, а не со стороннего шрифтового сервиса.',
  'legal.fonts_file': 'Полные тексты лицензий шрифтов',
  'legal.software_heading': 'Программы',
  'legal.software_text': 'Игра собрана с этими библиотеками, они входят в каждую копию:',
  'legal.system_text':
    'Настольная версия также использует эти библиотеки вашей системы Linux; их предоставляет ваш дистрибутив по их собственным лицензиям:',
  'legal.mit_heading': 'Лицензия MIT (оригинальный текст на английском)',
  'legal.pictures_heading': 'Изображения, звуки и значки',
  'legal.pictures_text':
    'Квартира, ролики, голоса, звуковые эффекты и значки созданы для Wendelmoor, и использовать их без разрешения нельзя.',
  'legal.icons_file': 'О значках',

  'privacy.title': 'Конфиденциальность',
  'privacy.description':
    'Что Wendelmoor и этот сайт хранят о вас: ваше сохранение, на вашем же устройстве, и больше ничего.',
  'privacy.summary':
    'В Wendelmoor нет учётных записей, рекламы и аналитики. Игра ничего не отправляет по сети; всё, что она запоминает, остаётся на вашем устройстве.',
  'privacy.game_heading': 'Что хранит игра',
  'privacy.game_text':
    'Ваше сохранение, настройки (язык, громкость, цветовая схема), какие подсказки уже прозвучали, какие советы вы закрыли, а также просила ли игра вас её оценить и когда.',
  'privacy.desktop':
    'Настольная версия хранит всё это в одном файле, game.json, в своей папке внутри вашей папки данных (или в $XDG_DATA_HOME, если эта переменная задана):',
  'privacy.desktop_webview':
    'Рядом, в папках webview внутри ~/.local/share и ~/.cache, встроенный веб-просмотрщик держит свои рабочие данные.',
  'privacy.web':
    'Игра в браузере хранит те же записи в локальном хранилище вашего браузера для этого сайта, под именами, которые начинаются с «wendel.».',
  'privacy.forget':
    'Чтобы игра всё забыла, удалите её папки в ~/.local/share и в ~/.cache; в браузере очистите данные этого сайта.',
  'privacy.site_heading': 'Что хранит этот сайт',
  'privacy.site_text':
    'Этот сайт не ставит файлы cookie и ничего не загружает с чужих серверов: шрифты и картинки идут отсюда. В вашем браузере он запоминает три вещи: язык, который вы выбрали последним, чтобы страницы открывались на нём и в следующий раз; ваш ответ в окошке, чтобы оно спрашивало только один раз; и — только если вы там согласитесь — число ваших посещений. Ничто из этого никуда не отправляется.',
  'privacy.links_heading': 'Ссылки, ведущие из игры',
  'privacy.links_text':
    'Ссылки на политику конфиденциальности и условия в настройках игры, а также страница магазина, если вы решите оценить игру, открываются в вашем собственном браузере. Что происходит там, зависит от того сайта.',

  'support.title': 'Поддержка',
  'support.description':
    'Помощь с запуском Wendelmoor в Linux, с сохранениями и с делом, которое зашло в тупик.',
  'support.summary': 'У большинства проблем есть ответ в одну строку. Вот те, что мы знаем.',
  'support.start_heading': 'Игра не запускается',
  'support.denied': '«Permission denied» (отказано в доступе)',
  'support.denied_fix': 'При скачивании файл потерял право на запуск. Верните его и запустите игру снова:',
  'support.libraries': '«error while loading shared libraries»',
  'support.libraries_fix': 'В системе не хватает библиотеки. Эта команда установит всё, что нужно игре:',
  'support.display': '«cannot open display» или вообще ничего',
  'support.display_fix':
    'Игра открывает окно, поэтому ей нужен графический рабочий стол (X11 или Wayland). По голому SSH или на сервере без экрана она не запустится.',
  'support.films': 'Короткие ролики между комнатами остаются чёрными',
  'support.films_fix':
    'Установите плагины GStreamer gstreamer1.0-plugins-good и gstreamer1.0-libav и перезапустите игру.',
  'support.saves_heading': 'Сохранения',
  'support.saves_text':
    'Игра сохраняется после каждого шага, так что выход ничего у вас не отнимет. Чтобы начать с чистого листа, выберите «Новая игра» на титульном экране или удалите этот файл, пока игра закрыта:',
  'support.saves_web':
    'В браузере игра сохраняется в хранилище браузера для этого сайта. Приватное окно забудет сохранение, как только закроется, — как и очистка данных сайта.',
  'support.stuck_heading': 'Застряли в расследовании?',
  'support.stuck_text':
    'Попросите в игре подсказку: она покажет, где искать дальше, не раскрывая развязки. В деле собраны все улики и все, с кем вы познакомились, а журнал помнит, до чего Конрад уже додумался.',
  'support.web_heading': 'Игра в браузере',
  'support.web_text': 'Веб-версии нужен только современный браузер. Это та же игра, и сохранения у неё свои.',
};

export const siteTexts: Record<SiteLocale, Record<TextKey, string>> = {
  'en-US': en,
  'de-DE': de,
  'ru-RU': ru,
};

/** The attributes the pages fill from a text key: `data-content="key"` fills `content`, and so on. */
export const textAttributes = { content: 'content', alt: 'alt', label: 'aria-label' } as const;

export function isTextKey(key: string): key is TextKey {
  return key in en;
}
