#pragma once
#include <QString>
#include <QUrl>
#include <QWidget>

#include "platform/textdatei.h"

class QWebEngineView;

// The web browser control of the editor windows (preview, internet pane, tag preview).
// The engine's view is made only when the control is first shown, so that windows whose
// browser panes stay hidden start no browser engine; an address given before that is kept
// and shown once the view exists.
class Browser : public QWidget {
    Q_OBJECT
public:
    explicit Browser(QWidget *parent = nullptr);
    ~Browser() override;

    // An address or a full file path; "about:blank" shows an empty page.
    void Navigate(const QString &adresse);
    // Like Navigate, but a local page that is already shown as it was loaded (same address
    // and encoding, the load ended well, the file's bytes unchanged since) is left as it
    // is: coming back to a preview then costs no new load. Answers whether it loaded.
    bool aktuell_zeigen(const QString &adresse);
    // Makes the control a preview of small pages: it runs no script, reads a page without
    // a declared encoding as UTF-8, and starts the engine at the first page other than
    // "about:blank" instead of when it is first shown.
    void als_vorschau();
    // These do nothing without a view, without history or without a page.
    void GoBack();
    void GoForward();
    void Refresh();
    void Stop();

    // How pages that declare no character set of their own are read: as the text of the
    // document they show was encoded. Applies from the next page on.
    void setze_kodierung(textdatei::Kodierung kodierung);
    textdatei::Kodierung kodierung() const { return m_kodierung; }

    // The address last navigated to.
    QString adresse() const { return m_adresse; }
    // How many loads were handed to the engine (or queued for its view).
    int ladungen() const { return m_ladungen; }
    // Whether the engine's view has been made.
    bool hat_ansicht() const { return m_ansicht != nullptr; }
    QWebEngineView *ansicht() const { return m_ansicht; }

    // How an address or path is handed to the engine.
    static QUrl url_aus_adresse(const QString &adresse);
    // Tests only: load the engine's module from this file instead of beside the program.
    static void webmodul_setzen(const QString &datei);
    // The project folder of the settings (empty: none). A page shown from a file loads
    // files only from its own folder and below it, or from the whole project folder when
    // it lies in that.
    static void projektordner_setzen(const QString &ordner);

protected:
    void showEvent(QShowEvent *event) override;

private slots:
    void ladung_begonnen();
    void ladung_beendet(bool gut);
    void anzeige_beendet();

private:
    void ansicht_anlegen();
    bool leer() const;
    void laden();
    QUrl gezeigte_url() const;

    QWebEngineView *m_ansicht = nullptr;
    QWidget *m_ansicht_objekt = nullptr;
    QString m_adresse;
    bool m_vorschau = false;
    textdatei::Kodierung m_kodierung = textdatei::Kodierung::Utf8;
    int m_ladungen = 0;
    // What the page shown was loaded from: the file's bytes (size and hash) and the
    // encoding; empty while a load runs or after one failed or left the page.
    QByteArray m_stand;
    QByteArray m_geladener_stand;
    textdatei::Kodierung m_geladene_kodierung = textdatei::Kodierung::Utf8;
};
