import type { SiteLocale } from './locale';

const en = {
  'site.legal': 'Legal notice',
  'site.privacy': 'Privacy',
  'site.support': 'Support',
  'site.languages': 'Language',
  'landing.title': 'Wendelmoor — a detective game',
  'landing.tagline':
    'Something was stolen from a small flat on Wendelmoor Lane. Search the rooms, read the papers, question the neighbours and work out who took it.',
  'landing.download': 'Download for Windows',
  'landing.play': 'Play in the browser',
  'landing.about':
    'A point-and-click mystery of photographed scenes, close-ups, locks and conversations. About two hours of play, in English, German and Russian.',
  'consent.text':
    'May we count this visit? We only keep a tally of visits in your browser. Nothing is stored until you agree.',
  'consent.accept': 'Allow',
  'consent.decline': 'No, thanks',
  'legal.title': 'Legal notice',
  'legal.p1': 'Wendelmoor is made and published by the Wendelmoor team.',
  'legal.p2':
    'The game, its pictures, texts, recordings and films are protected by copyright. Fonts and icons are used under their own licences, listed in the licence files.',
  'privacy.title': 'Privacy',
  'privacy.p1':
    'The game keeps your saved game and settings on your own device: in a file of your user folder for the desktop game, in your browser’s storage on the web. Nothing is sent to us.',
  'privacy.p2':
    'This web site counts visits only after you allow it, and keeps the count in your browser. You can clear it at any time with your browser’s site data.',
  'support.title': 'Support',
  'support.p1':
    'If the game does not start, make sure your system is up to date and start it again. Your saved game stays where it is.',
  'support.p2':
    'Stuck in the investigation? The in-game hints point you to the next step without spoiling the ending.',
};

export type TextKey = keyof typeof en;

const de: Record<TextKey, string> = {
  'site.legal': 'Impressum',
  'site.privacy': 'Datenschutz',
  'site.support': 'Hilfe',
  'site.languages': 'Sprache',
  'landing.title': 'Wendelmoor — ein Detektivspiel',
  'landing.tagline':
    'Aus einer kleinen Wohnung in der Wendelmoorgasse wurde etwas gestohlen. Durchsuche die Zimmer, lies die Papiere, befrage die Nachbarn und finde heraus, wer es war.',
  'landing.download': 'Für Windows herunterladen',
  'landing.play': 'Im Browser spielen',
  'landing.about':
    'Ein Point-and-Click-Krimi aus fotografierten Szenen, Nahaufnahmen, Schlössern und Gesprächen. Etwa zwei Stunden Spielzeit, auf Deutsch, Englisch und Russisch.',
  'consent.text':
    'Dürfen wir diesen Besuch zählen? Wir führen nur eine Strichliste der Besuche in deinem Browser. Bis du zustimmst, wird nichts gespeichert.',
  'consent.accept': 'Erlauben',
  'consent.decline': 'Nein, danke',
  'legal.title': 'Impressum',
  'legal.p1': 'Wendelmoor wird vom Wendelmoor-Team entwickelt und veröffentlicht.',
  'legal.p2':
    'Das Spiel, seine Bilder, Texte, Aufnahmen und Filme sind urheberrechtlich geschützt. Schriften und Symbole werden unter ihren eigenen Lizenzen verwendet, die in den Lizenzdateien stehen.',
  'privacy.title': 'Datenschutz',
  'privacy.p1':
    'Das Spiel speichert Spielstand und Einstellungen auf deinem eigenen Gerät: in einer Datei deines Benutzerordners beim Desktop-Spiel, im Speicher deines Browsers im Web. Nichts wird an uns gesendet.',
  'privacy.p2':
    'Diese Website zählt Besuche nur mit deiner Erlaubnis und speichert die Zahl in deinem Browser. Du kannst sie jederzeit mit den Website-Daten deines Browsers löschen.',
  'support.title': 'Hilfe',
  'support.p1':
    'Startet das Spiel nicht, bringe dein System auf den neuesten Stand und starte es erneut. Dein Spielstand bleibt erhalten.',
  'support.p2':
    'Du kommst bei den Ermittlungen nicht weiter? Die Hinweise im Spiel zeigen den nächsten Schritt, ohne das Ende zu verraten.',
};

const ru: Record<TextKey, string> = {
  'site.legal': 'Правовая информация',
  'site.privacy': 'Конфиденциальность',
  'site.support': 'Поддержка',
  'site.languages': 'Язык',
  'landing.title': 'Wendelmoor — детективная игра',
  'landing.tagline':
    'Из маленькой квартиры на Вендельморском переулке что-то украли. Обыщите комнаты, прочтите бумаги, расспросите соседей и выясните, кто это сделал.',
  'landing.download': 'Скачать для Windows',
  'landing.play': 'Играть в браузере',
  'landing.about':
    'Детектив в жанре «укажи и щёлкни»: фотографии комнат, крупные планы, замки и разговоры. Около двух часов игры на русском, английском и немецком.',
  'consent.text':
    'Можно посчитать этот визит? Мы храним только счётчик посещений в вашем браузере. Пока вы не согласитесь, ничего не сохраняется.',
  'consent.accept': 'Разрешить',
  'consent.decline': 'Нет, спасибо',
  'legal.title': 'Правовая информация',
  'legal.p1': 'Игру Wendelmoor создаёт и издаёт команда Wendelmoor.',
  'legal.p2':
    'Игра, её изображения, тексты, записи и видео защищены авторским правом. Шрифты и значки используются по их собственным лицензиям, перечисленным в файлах лицензий.',
  'privacy.title': 'Конфиденциальность',
  'privacy.p1':
    'Игра хранит сохранения и настройки на вашем устройстве: в файле вашей папки пользователя в настольной версии и в хранилище браузера в веб-версии. Нам ничего не отправляется.',
  'privacy.p2':
    'Этот сайт считает посещения только с вашего разрешения и хранит счётчик в вашем браузере. Его можно удалить в любое время вместе с данными сайта.',
  'support.title': 'Поддержка',
  'support.p1':
    'Если игра не запускается, обновите систему и запустите игру снова. Ваши сохранения останутся на месте.',
  'support.p2': 'Застряли в расследовании? Подсказки в игре укажут следующий шаг, не раскрывая развязки.',
};

export const siteTexts: Record<SiteLocale, Record<TextKey, string>> = {
  'en-US': en,
  'de-DE': de,
  'ru-RU': ru,
};

export function isTextKey(key: string): key is TextKey {
  return key in en;
}
