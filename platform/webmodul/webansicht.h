#pragma once
// The entry points of the web module: the browser engine lives in a library of its own
// that is loaded when the first web view is made, so that starting a program does not
// load the engine. The names are looked up at run time.
class QString;
class QUrl;
class QWebEngineView;
class QWidget;

extern "C" {
// A new engine view inside the parent (added to the parent's layout).
QWebEngineView *korvane_web_anlegen(QWidget *eltern);
void korvane_web_laden(QWebEngineView *ansicht, const QUrl &url);
// 0 back, 1 forward, 2 reload, 3 stop.
void korvane_web_befehl(QWebEngineView *ansicht, int befehl);
// A preview view: no script runs, pages without a declared encoding read as UTF-8.
void korvane_web_vorschau(QWebEngineView *ansicht);
// The encoding of pages that declare none (for example "utf-8", "windows-1252").
void korvane_web_kodierung(QWebEngineView *ansicht, const char *kodierung);
// The project folder of the settings (empty: none): a page inside it may load files from
// all of it, not only from its own folder.
void korvane_web_projektordner(const QString &ordner);
}
