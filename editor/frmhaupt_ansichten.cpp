// The view tabs of the editor window: what each view shows, hides and loads; the strips'
// own controls; the preview pages "temp.htm" and "tempout.htm"; files dropped on the tab
// strip.
#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QUrl>

#include "editor/frmhaupt.h"
#include "editor/leistenbilder.h"
#include "platform/browser.h"
#include "platform/codeeditor/codeeditor.h"
#include "platform/dialogdienst.h"
#include "platform/masse.h"
#include "platform/programmordner.h"
#include "platform/textdatei.h"
#include "shell/einstellungsdateien.h"
#include "shell/register.h"

namespace {

const char *const SEITENPANELE[] = {"picTags", "picFarben", "picBearbeiten", "picFunktionsbrowser"};

QString seite(const char *name)
{
    return programmordner::pfad(QString::fromLatin1(name));
}

QBoxLayout *zeile(QWidget *leiste)
{
    return qobject_cast<QBoxLayout *>(leiste->layout());
}

QLabel *beschriftung(QWidget *leiste, const char *text)
{
    auto *l = new QLabel(QString::fromUtf8(text), leiste);
    zeile(leiste)->addWidget(l);
    return l;
}

}  // namespace

void FrmHaupt::ansichten_anlegen()
{
    // A drop on the tab strip opens the dropped files like one on the window (the window
    // watches the strip's events).
    TabStrip->setAcceptDrops(true);
    // A click on the selected tab runs its switch again (and so loads the preview anew).
    connect(TabStrip, &QTabBar::currentChanged, this, [this](int) { TabStrip_Click(); });
    connect(TabStrip, &QTabBar::tabBarClicked, this, [this](int i) {
        if (i >= 0 && i == TabStrip->currentIndex())
            TabStrip_Click(true);
    });

    icoBrowser = new QLabel(picDebugger);
    icoBrowser->setObjectName(QStringLiteral("icoBrowser"));
    icoBrowser->setPixmap(leistenbilder::browser(false));
    icoBrowser->setToolTip(QStringLiteral("in interner Vorschau anzeigen"));
    icoBrowser->setGeometry(masse::twips_zu_pixel(60), masse::twips_zu_pixel(420), 18, 18);
    icoBrowser->installEventFilter(this);

    leisten_anlegen();
    bildviewer_anlegen();
}

// The strips' own controls; each strip's toolbar comes in front of them when the window
// loads.
void FrmHaupt::leisten_anlegen()
{
    beschriftung(picVorschauleiste, "PHP-/Benutzer-Hostadresse:");
    lblPHPAdresse->setParent(picVorschauleiste);
    lblPHPAdresse->setTextInteractionFlags(Qt::TextSelectableByMouse);
    lblPHPAdresse->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    zeile(picVorschauleiste)->addWidget(lblPHPAdresse, 1);
    lblPHPAdresse->show();

    cboAdresse = new QComboBox(picInternetleiste);
    cboAdresse->setObjectName(QStringLiteral("cboAdresse"));
    cboAdresse->setEditable(true);
    // The list gets each opened address from WebsiteStart, not from the combo itself.
    cboAdresse->setInsertPolicy(QComboBox::NoInsert);
    cboAdresse->setMinimumWidth(masse::twips_zu_pixel(3000));
    cboAdresse->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Enter reaches the combo, which hands it to its line by a direct call (no filter of
    // the line sees it); the line then reports it once, Return and keypad Enter alike.
    connect(cboAdresse->lineEdit(), &QLineEdit::returnPressed, this, &FrmHaupt::WebsiteStart);
    // The address comes before the buttons that the command table put on the strip.
    zeile(picInternetleiste)->insertWidget(zeile(picInternetleiste)->indexOf(btnBack), cboAdresse, 1);
    // The combo gives way to the buttons, never the buttons to the combo.
    for (QPushButton *b : {btnBack, btnForward, btnRefresh2})
        b->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    btnBack->setToolTip(QStringLiteral("vorherige Website"));
    btnForward->setToolTip(QStringLiteral("nächste Website"));

    beschriftung(picBildviewerleiste, "Position X / Y für Imagemap ermitteln:");
    lblPosition = beschriftung(picBildviewerleiste, "");
    lblPosition->setObjectName(QStringLiteral("lblPosition"));
    lblPosition->setMinimumWidth(masse::twips_zu_pixel(1100));
    txtPosition = new QLineEdit(picBildviewerleiste);
    txtPosition->setObjectName(QStringLiteral("txtPosition"));
    txtPosition->setFixedWidth(masse::twips_zu_pixel(1500));
    zeile(picBildviewerleiste)->addWidget(txtPosition);
    beschriftung(picBildviewerleiste, "mit Linksklick auf Bild in Code einfügen");
    zeile(picBildviewerleiste)->addStretch(1);
}

QString FrmHaupt::ansicht() const
{
    return TabStrip->tabData(TabStrip->currentIndex()).toString();
}

void FrmHaupt::leiste_platzieren(QWidget *leiste)
{
    masse::platzieren(leiste, 60, 360, masse::breite(leiste), 375);
    leiste->setVisible(true);
}

// The code view shows each side panel whose flag is set; the other views hide them all
// and leave the flags.
void FrmHaupt::seitenpanele_zeigen(bool nach_flags)
{
    const bool offen[] = {tags_offen, farben_offen, bearbeiten_offen, funktionsbrowser_offen};
    if (nach_flags && tags_offen)
        codemanager();
    for (int i = 0; i < 4; ++i)
        if (auto *panel = findChild<QWidget *>(QLatin1String(SEITENPANELE[i])))
            panel->setVisible(nach_flags && offen[i]);
}

void FrmHaupt::TabStrip_Click(bool erneut)
{
    const QString taste = ansicht();
    auto verbergen = [this](std::initializer_list<const char *> namen) {
        for (const char *n : namen)
            sichtbar_setzen(QLatin1String(n), false);
    };
    auto leisten_verbergen = [](std::initializer_list<QWidget *> leisten) {
        for (QWidget *w : leisten)
            w->setVisible(false);
    };
    auto navigation_zeigen = [this](bool sichtbar) {
        sichtbar_setzen(QStringLiteral("picNavigate"), sichtbar);
        sichtbar_setzen(QStringLiteral("cboFenster"), sichtbar);
    };

    if (taste == QLatin1String("code")) {
        ansicht_viewer = ansicht_internet = ansicht_starter = false;
        leiste_platzieren(picCodeleiste);
        leisten_verbergen({picVorschauleiste, picInternetleiste, picBildviewerleiste, picStarter});
        verbergen({"picScrolleck"});
        sichtbar_setzen(QStringLiteral("txtEdit"), true);
        verbergen({"WebBrowser", "InternetBrowser", "Viewer"});
        seitenpanele_zeigen(true);
        if (ist_vollbild) {
            sichtbar_setzen(QStringLiteral("picVollbild"), true);
            innen_fuellen(QStringLiteral("txtEdit"));
            navigation_zeigen(false);
        }
        if (ausgabe) {
            sichtbar_setzen(QStringLiteral("picDebugger"), true);
            sichtbar_setzen(QStringLiteral("picSplitterDebug"), true);
            Form_Resize();
        }
        if (codebrowser_offen) {
            sichtbar_setzen(QStringLiteral("lstvCodeBrowser"), true);
            sichtbar_setzen(QStringLiteral("picSplitterCode"), true);
            Form_Resize();
        }
    } else if (taste == QLatin1String("vorschau")) {
        ansicht_viewer = ansicht_internet = ansicht_starter = false;
        // Their flags stay, so that the code view brings them back.
        verbergen({"picDebugger", "lstvCodeBrowser", "picSplitterCode", "picSplitterDebug"});
        QPointer<FrmHaupt> fenster(this);
        vorschau_laden(erneut);
        if (!fenster)
            return;
        leiste_platzieren(picVorschauleiste);
        leisten_verbergen({picCodeleiste, picInternetleiste, picBildviewerleiste, picStarter});
        verbergen({"picScrolleck"});
        sichtbar_setzen(QStringLiteral("WebBrowser"), true);
        verbergen({"txtEdit", "InternetBrowser", "Viewer"});
        seitenpanele_zeigen(false);
        if (ist_vollbild) {
            sichtbar_setzen(QStringLiteral("picVollbild"), true);
            innen_fuellen(QStringLiteral("WebBrowser"));
            navigation_zeigen(false);
        } else {
            verbergen({"picVollbild"});
            const fensterlayout::Fenster f = fensterflaeche();
            const int tab = masse::hoehe(TabStrip);
            platz_setzen(QStringLiteral("WebBrowser"), f.ScaleLeft, tab + f.ScaleTop, f.ScaleWidth,
                         f.ScaleHeight - tab);
        }
    } else if (taste == QLatin1String("internet")) {
        ansicht_viewer = ansicht_starter = false;
        ansicht_internet = true;
        verbergen({"picDebugger", "lstvCodeBrowser", "picSplitterCode", "picSplitterDebug"});
        const QString adresse = cboAdresse->currentText();
        InternetBrowser->Navigate(adresse.isEmpty() ? QStringLiteral("about:") : adresse);
        leiste_platzieren(picInternetleiste);
        leisten_verbergen({picCodeleiste, picVorschauleiste, picBildviewerleiste, picStarter});
        verbergen({"picScrolleck"});
        sichtbar_setzen(QStringLiteral("InternetBrowser"), true);
        verbergen({"txtEdit", "WebBrowser", "Viewer"});
        seitenpanele_zeigen(false);
        // The address is what one types here.
        cboAdresse->setFocus();
        verbergen({"picVollbild"});
        if (ist_vollbild)
            navigation_zeigen(true);
    } else if (taste == QLatin1String("viewer")) {
        ansicht_internet = ansicht_starter = false;
        ansicht_viewer = true;
        verbergen({"picDebugger"});
        leiste_platzieren(picBildviewerleiste);
        sichtbar_setzen(QStringLiteral("picScrolleck"), true);
        verScroll->setEnabled(false);
        horScroll->setEnabled(false);
        leisten_verbergen({picCodeleiste, picVorschauleiste, picInternetleiste, picStarter});
        dateimanager_anlegen();
        sichtbar_setzen(QStringLiteral("Viewer"), true);
        verbergen({"txtEdit", "WebBrowser", "InternetBrowser"});
        seitenpanele_zeigen(false);
        verbergen({"picVollbild", "lstvCodeBrowser", "picSplitterCode", "picSplitterDebug"});
        if (ist_vollbild)
            navigation_zeigen(true);
    } else if (taste == QLatin1String("starter")) {
        ansicht_viewer = ansicht_internet = false;
        ansicht_starter = true;
        // The previous view's content stays below the tools strip.
        leiste_platzieren(picStarter);
        leisten_verbergen({picBildviewerleiste, picCodeleiste, picVorschauleiste, picInternetleiste});
        sichtbar_setzen(QStringLiteral("picVollbild"), ist_vollbild);
        navigation_zeigen(!ist_vollbild);
    }
    // The strip just shown lies over the panes, or in full screen under them.
    leisten_stapeln();
    fokus_nach_ansicht(true);
}

void FrmHaupt::fokus_nach_ansicht(bool nur_im_fenster)
{
    if (nur_im_fenster && !fokus_im_fenster())
        return;
    if (!txtEdit->isHidden()) {
        txtEdit->SetFocus();
    } else if (!WebBrowser->isHidden()) {
        // The page takes the keys (it scrolls with them).
        WebBrowser->setFocus();
    } else if (!InternetBrowser->isHidden()) {
        cboAdresse->setFocus();
    } else {
        // The image viewer: a control of the view that has the keys keeps them, else the
        // window takes them.
        QWidget *fokus = window()->focusWidget();
        if (!fokus || fenster_von(fokus) != this || !fokus->isVisibleTo(this))
            setFocus();
    }
}

// The preview's page: the host address after a host run, the document's file, "temp.htm"
// for an untitled document, or a PHP run's result. The page is read in the document's
// encoding where it declares none. Coming back to the preview leaves a page that is shown
// as its file now stands; choosing the preview tab again loads it anew all the same.
void FrmHaupt::vorschau_laden(bool erneut)
{
    const auto zeigen = [this, erneut](const QString &pfad) {
        if (erneut)
            WebBrowser->Navigate(pfad);
        else
            WebBrowser->aktuell_zeigen(pfad);
    };
    if (host_vorschau) {
        WebBrowser->setze_kodierung(txtEdit->Encoding());
        WebBrowser->Navigate(hostadresse());
        host_vorschau = false;
    } else if (!php_vorschau && MeCaption->text() != QLatin1String("unbenannt")) {
        if (einstellung::haken(einstellung::RunSave) != Qt::Unchecked) {
            QPointer<FrmHaupt> fenster(this);
            save_file();
            QCoreApplication::processEvents();
            if (!fenster)
                return;
        }
        WebBrowser->setze_kodierung(txtEdit->Encoding());
        zeigen(MeCaption->text());
    } else if (!php_vorschau) {
        // A page that could not be written would show an earlier one, perhaps of another
        // document, as this one.
        const QString temp = seite("temp.htm");
        if (txtEdit->SaveToFile(temp, false)) {
            WebBrowser->setze_kodierung(txtEdit->Encoding());
            zeigen(temp);
        } else {
            WebBrowser->Navigate(QStringLiteral("about:blank"));
        }
    } else if (einstellung::haken(einstellung::PHPHostRun) == Qt::Checked) {
        WebBrowser->setze_kodierung(txtEdit->Encoding());
        WebBrowser->Navigate(hostadresse());
    } else {
        seite_zeigen(seite("tempphp.htm"));
    }
}

void FrmHaupt::seite_zeigen(const QString &pfad)
{
    textdatei::Kodierung kodierung = textdatei::Kodierung::Utf8;
    textdatei::lesen(pfad, nullptr, &kodierung);
    WebBrowser->setze_kodierung(kodierung);
    WebBrowser->Navigate(pfad);
}

// The file name after the host is sent percent-encoded, so that "#" or "?" in it stay
// part of the name.
QString FrmHaupt::hostadresse() const
{
    const QString text = lblPHPAdresse->text();
    const int schnitt = text.lastIndexOf(QLatin1Char('/')) + 1;
    if (schnitt <= 0)
        return text;
    return text.left(schnitt) + QString::fromLatin1(QUrl::toPercentEncoding(text.mid(schnitt)));
}

void FrmHaupt::fokus_auf_vorschau()
{
    for (int i = 0; i < TabStrip->count(); ++i)
        if (TabStrip->tabData(i).toString() == QLatin1String("vorschau")) {
            TabStrip->setCurrentIndex(i);
            return;
        }
}

void FrmHaupt::icoBrowser_Click()
{
    const QString tempout = seite("tempout.htm");
    if (!textdatei::bytes_schreiben(tempout, (txtDebugger->toPlainText() + QStringLiteral("\r\n")).toUtf8())) {
        dialoge::hinweis(QStringLiteral("Datei: ") + tempout + QStringLiteral(" konnte nicht gespeichert werden !"));
        return;
    }
    QPointer<FrmHaupt> fenster(this);
    fokus_auf_vorschau();
    QCoreApplication::processEvents();
    if (!fenster)
        return;
    WebBrowser->setze_kodierung(textdatei::Kodierung::Utf8);
    WebBrowser->Navigate(tempout);
}

bool FrmHaupt::dateien_ablegen(const QList<QUrl> &dateien)
{
    for (const QUrl &url : dateien) {
        QString grund;
        if (!url.isLocalFile() || !dokument_oeffnen(url.toLocalFile(), &grund)) {
            ablage_nicht_geoeffnet(grund);
            return false;
        }
    }
    return true;
}
