/*
 * Implements the dialog service that every box and file dialog of the programs goes through.
 * dienst() picks the service in use: one installed by setzen, else a logging one while
 * DRELKAM_MELDUNGEN names a file, else real Qt dialogs. MsgBox and InputBox only forward to it.
 * Real dialogs take as parent the window given to setze_elternfenster, or the active window, and
 * give the normal mouse pointer back while they are up. Message boxes come from box_erzeugen as a
 * Meldungsbox, which sizes itself to its longest line and keeps itself on the screen. The logging
 * service writes one line per box and answers file dialogs from a list of scripted paths.
 */
#include "platform/dialogdienst.h"

#include "platform/mauszeiger.h"
#include "platform/textdatei.h"

#include <QApplication>
#include <QEventLoop>
#include <QFile>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>
#include <QRegularExpression>
#include <QLabel>
#include <QLayout>
#include <QSaveFile>
#include <QScreen>
#include <memory>

namespace dialoge {

namespace {
// Ends a local event loop when the form it watches is hidden, closed or destroyed.
class ModalEnde : public QObject {
public:
    // The filter sits on the form itself, so the form's Hide and Close events pass through it.
    ModalEnde(QWidget *form, QEventLoop *schleife) : m_schleife(schleife) { form->installEventFilter(this); }
    bool eventFilter(QObject *o, QEvent *e) override
    {
        // Either event ends the loop. The base result (false) lets the form still handle the event
        // itself.
        if (e->type() == QEvent::Hide || e->type() == QEvent::Close)
            m_schleife->quit();
        return QObject::eventFilter(o, e);
    }

private:
    QEventLoop *m_schleife;
};
}  // namespace

// Shows the form application-modal and runs a local loop until the form is hidden, closed or
// destroyed. Afterwards it restores the modality the form had before.
void Dialogdienst::form_modal(QWidget *form)
{
    // Tells afterwards whether the form was destroyed while the loop ran, so that a deleted form's
    // filter and modality are not touched.
    QPointer<QWidget> f(form);
    const Qt::WindowModality vorher = form->windowModality();
    form->setWindowModality(Qt::ApplicationModal);
    form->show();
    QEventLoop schleife;
    ModalEnde ende(form, &schleife);
    // A form deleted while it is shown also ends the loop.
    QObject::connect(form, &QObject::destroyed, &schleife, &QEventLoop::quit);
    // If show() left the form hidden, no Hide event would come to end the loop, so the loop is not
    // entered at all.
    if (form->isVisible())
        schleife.exec();
    if (f) {
        // Detaches the local filter object before it goes out of scope.
        f->removeEventFilter(&ende);
        f->setWindowModality(vorher);
    }
}

// The default can choose only one file, through datei_oeffnen; a cancelled choice gives an empty
// list rather than a list holding "".
QStringList Dialogdienst::dateien_oeffnen(const Dateiwahl &wahl)
{
    const QString datei = datei_oeffnen(wahl);
    return datei.isEmpty() ? QStringList() : QStringList{datei};
}

namespace {

// The QPointer becomes null when the window set here is destroyed, so elternfenster falls back to
// the active window.
QPointer<QWidget> &eltern()
{
    static QPointer<QWidget> w;
    return w;
}

QWidget *elternfenster()
{
    if (eltern())
        return eltern();
    return QApplication::activeWindow();
}

// The toolkit's box wraps every text at a narrow width of its own, so that a one-line
// message breaks in odd places: this one is as wide as its longest line, up to the screen.
class Meldungsbox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    // The base handler shows and places the box first; only then is it sized to its text and
    // centred again.
    void showEvent(QShowEvent *e) override
    {
        QMessageBox::showEvent(e);
        anpassen();
        platzieren();
    }
    bool event(QEvent *e) override
    {
        // The toolkit's own sizing would narrow the box again on every layout request.
        if (e->type() == QEvent::LayoutRequest) {
            // QDialog::event handles the request, which skips QMessageBox's own resizing; anpassen
            // then applies its own size.
            const bool r = QDialog::event(e);
            anpassen();
            return r;
        }
        return QMessageBox::event(e);
    }

private:
    // Measures the layout with the label unwrapped. If that width exceeds the screen's available
    // width less 40 pixels on each side, the label wraps at that limit. For example, on a
    // 1920-pixel screen the limit is 1840: a 2500-pixel line wraps at 1840, while a 600-pixel box
    // stays 600 wide. The height then follows from that width.
    void anpassen()
    {
        // The label named qt_msgbox_label holds the box's text. Without it, or without a layout,
        // the box keeps the toolkit's size.
        auto *label = findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
        if (!label || !layout())
            return;
        constexpr int kRand = 40;  // left free on either side of the screen
        const QScreen *s = screen();
        // A box without a screen assumes 1024 pixels.
        const int grenze = (s ? s->availableGeometry().width() : 1024) - 2 * kRand;
        label->setWordWrap(false);
        int breite = layout()->totalMinimumSize().width();
        if (breite > grenze) {
            label->setWordWrap(true);
            breite = grenze;
        }
        const int hoehe = layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(breite)
                                                         : layout()->totalMinimumSize().height();
        // Sets the size only when it changes, so a repeated call with the same result does
        // nothing.
        if (size() != QSize(breite, hoehe)) {
            setFixedSize(breite, hoehe);
            if (isVisible())
                platzieren();
        }
    }

    // The toolkit places the box for its first, narrower size: shown or widened, it is
    // centred on its parent (on the screen without one) and kept wholly on the screen, so
    // that its end and its buttons can be reached.
    void platzieren()
    {
        const QScreen *s = screen();
        if (!s)
            return;
        const QRect schirm = s->availableGeometry();
        const QWidget *p = parentWidget() ? parentWidget()->window() : nullptr;
        QRect r = frameGeometry();
        // Centres the box on the parent's top-level window while that window is visible, else on
        // the available screen area.
        r.moveCenter(p && p->isVisible() ? p->frameGeometry().center() : schirm.center());
        // Clamps the box into the screen. For example, on a screen from 0 to 1919, a 600-pixel box
        // centred at 100 would start at -200 and is moved to 0. Through qMax, a box wider than the
        // screen keeps its left edge at the screen's left edge.
        r.moveLeft(qBound(schirm.left(), r.left(), qMax(schirm.left(), schirm.right() + 1 - r.width())));
        r.moveTop(qBound(schirm.top(), r.top(), qMax(schirm.top(), schirm.bottom() + 1 - r.height())));
        move(r.topLeft());
    }
};

QMessageBox *box_erzeugen(const QString &text, Knoepfe knoepfe, Symbol symbol, const QString &titel,
                          QWidget *eltern)
{
    auto *b = new Meldungsbox(eltern);
    QMessageBox &box = *b;
    box.setWindowTitle(standardtitel(titel));
    // Some texts separate their lines by a lone CR, which a label does not break at.
    QString anzeige = text;
    // CRLF is replaced first, so that the pair becomes one line break, not two.
    anzeige.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    box.setText(anzeige);
    switch (symbol) {
    case Symbol::Kritisch: box.setIcon(QMessageBox::Critical); break;
    case Symbol::Frage: box.setIcon(QMessageBox::Question); break;
    case Symbol::Ausruf: box.setIcon(QMessageBox::Warning); break;
    case Symbol::Information: box.setIcon(QMessageBox::Information); break;
    case Symbol::Keins: break;
    }
    switch (knoepfe) {
    case Knoepfe::Ok: box.setStandardButtons(QMessageBox::Ok); break;
    case Knoepfe::OkAbbrechen: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
    case Knoepfe::JaNein: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    case Knoepfe::JaNeinAbbrechen:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    }
    // Yes, No and Cancel get German texts; Ok keeps the toolkit's own text.
    box.setButtonText(QMessageBox::Yes, QStringLiteral("&Ja"));
    box.setButtonText(QMessageBox::No, QStringLiteral("&Nein"));
    box.setButtonText(QMessageBox::Cancel, QStringLiteral("Abbrechen"));
    return b;
}

// Real dialogs; each gives the normal pointer back while it is up (mauszeiger::Pause).
class EchteDialoge : public Dialogdienst {
public:
    Antwort meldung(const QString &text, Knoepfe knoepfe, Symbol symbol, const QString &titel) override
    {
        mauszeiger::Pause pause;
        // The box is deleted when meldung returns.
        std::unique_ptr<QMessageBox> box(box_erzeugen(text, knoepfe, symbol, titel, elternfenster()));
        switch (box->exec()) {
        case QMessageBox::Yes: return Antwort::Ja;
        case QMessageBox::No: return Antwort::Nein;
        case QMessageBox::Cancel: return Antwort::Abbrechen;
        // Any other result, Ok or the box closed without a button, gives Nein for a yes/no box and
        // Ok for every other kind.
        default: return knoepfe == Knoepfe::JaNein ? Antwort::Nein : Antwort::Ok;
        }
    }

    QString eingabe(const QString &text, const QString &titel, const QString &vorgabe, bool *ok) override
    {
        mauszeiger::Pause pause;
        bool angenommen = false;
        const QString s = QInputDialog::getText(elternfenster(), standardtitel(titel), text,
                                                QLineEdit::Normal, vorgabe, &angenommen);
        if (ok)
            *ok = angenommen;
        // A cancelled input gives "" whatever was typed.
        return angenommen ? s : QString();
    }

    QString datei_oeffnen(const Dateiwahl &wahl) override
    {
        mauszeiger::Pause pause;
        return QFileDialog::getOpenFileName(elternfenster(), wahl.titel, startpfad(wahl), qt_filter(wahl.filter));
    }

    QStringList dateien_oeffnen(const Dateiwahl &wahl) override
    {
        mauszeiger::Pause pause;
        return QFileDialog::getOpenFileNames(elternfenster(), wahl.titel, startpfad(wahl), qt_filter(wahl.filter));
    }

    // Uses a dialog object instead of the static call, so that the default extension, the
    // overwrite question and the first filter can be set.
    QString datei_speichern(const Dateiwahl &wahl) override
    {
        mauszeiger::Pause pause;
        QFileDialog dialog(elternfenster(), wahl.titel, startpfad(wahl), qt_filter(wahl.filter));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setOption(QFileDialog::DontConfirmOverwrite, !wahl.ueberschreiben_fragen);
        dialog.setDefaultSuffix(wahl.standardendung);
        const QStringList filter = dialog.nameFilters();
        // An index out of range is ignored. With "HTML|*.htm;*.html|Alle Dateien|*.*", index 1
        // shows "Alle Dateien (*.*)" first; index 0 leaves the first filter.
        if (wahl.filter_index > 0 && wahl.filter_index < filter.size())
            dialog.selectNameFilter(filter.at(wahl.filter_index));
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return QString();
        return dialog.selectedFiles().constFirst();
    }

    QString ordner_waehlen(const QString &titel, const QString &start) override
    {
        mauszeiger::Pause pause;
        return QFileDialog::getExistingDirectory(elternfenster(), titel, start);
    }

private:
    // Joins folder and name with "/": "/tmp" and "a.txt" give "/tmp/a.txt". If either one is
    // empty, the other is used alone.
    static QString startpfad(const Dateiwahl &wahl)
    {
        if (wahl.dateiname.isEmpty())
            return wahl.ordner;
        if (wahl.ordner.isEmpty())
            return wahl.dateiname;
        return wahl.ordner + QLatin1Char('/') + wahl.dateiname;
    }
};

// Whole-program checks: every box appends "icon|title|text" to the named file and is
// answered without being shown (OK, Yes, the default text, Cancel for file dialogs). When
// DRELKAM_DATEIWAHL names a file, its lines answer the file dialogs in turn (an empty
// line, or none left, cancels), so that a route through a chosen file can be driven too.
class ProtokollDialoge : public Dialogdienst {
public:
    // The answer file is read once, when the service is built.
    explicit ProtokollDialoge(QString datei) : m_datei(std::move(datei))
    {
        const QString antworten = qEnvironmentVariable("DRELKAM_DATEIWAHL");
        if (!antworten.isEmpty())
            m_dateiwahl = textdatei::zeilen_lesen(antworten);
    }

    Antwort meldung(const QString &text, Knoepfe knoepfe, Symbol symbol, const QString &titel) override
    {
        // The symbol is written as its fixed number, for example 32 for Frage.
        schreiben(QString::number(int(symbol)), standardtitel(titel), text);
        // Boxes with Yes and No are answered Ja; every other box is answered Ok.
        return (knoepfe == Knoepfe::JaNein || knoepfe == Knoepfe::JaNeinAbbrechen) ? Antwort::Ja : Antwort::Ok;
    }
    QString eingabe(const QString &text, const QString &titel, const QString &vorgabe, bool *ok) override
    {
        schreiben(QStringLiteral("eingabe"), standardtitel(titel), text);
        if (ok)
            *ok = true;
        return vorgabe;
    }
    QString datei_oeffnen(const Dateiwahl &wahl) override
    {
        schreiben(QStringLiteral("oeffnen"), wahl.titel, wahl.filter);
        return naechste_wahl();
    }
    QString datei_speichern(const Dateiwahl &wahl) override
    {
        schreiben(QStringLiteral("speichern"), wahl.titel, wahl.filter);
        return naechste_wahl();
    }
    QString ordner_waehlen(const QString &titel, const QString &) override
    {
        schreiben(QStringLiteral("ordner"), titel, QString());
        return QString();
    }

private:
    QString naechste_wahl() { return m_dateiwahl.isEmpty() ? QString() : m_dateiwahl.takeFirst(); }
    // CRLF, LF and CR each become a literal \n, so that each entry stays on one line. The file is
    // opened to append on every call, and an entry whose file fails to open is dropped.
    void schreiben(const QString &icon, const QString &titel, QString text)
    {
        text.replace(QLatin1String("\r\n"), QLatin1String("\\n"));
        text.replace(QLatin1Char('\n'), QLatin1String("\\n"));
        text.replace(QLatin1Char('\r'), QLatin1String("\\n"));
        QFile f(m_datei);
        if (f.open(QIODevice::WriteOnly | QIODevice::Append))
            f.write((icon + QLatin1Char('|') + titel + QLatin1Char('|') + text + QLatin1Char('\n')).toUtf8());
    }
    QString m_datei;
    QStringList m_dateiwahl;
};

Dialogdienst *&installiert()
{
    static Dialogdienst *d = nullptr;
    return d;
}

}  // namespace

QWidget *meldungsbox(const QString &text, Knoepfe knoepfe, Symbol symbol, const QString &titel, QWidget *eltern)
{
    return box_erzeugen(text, knoepfe, symbol, titel, eltern);
}

// The variable is read on every call, but the logging service is built only once, with the file
// named at its first use.
Dialogdienst &dienst()
{
    if (installiert())
        return *installiert();
    const QString protokoll = qEnvironmentVariable("DRELKAM_MELDUNGEN");
    if (!protokoll.isEmpty()) {
        static ProtokollDialoge p(protokoll);
        return p;
    }
    static EchteDialoge echt;
    return echt;
}

void setzen(Dialogdienst *d)
{
    installiert() = d;
}

void setze_elternfenster(QWidget *w)
{
    eltern() = w;
}

QString standardtitel(const QString &titel)
{
    if (!titel.isEmpty())
        return titel;
    return QCoreApplication::applicationName();
}

// Turns pairs of description and patterns into Qt's form: "HTML|*.htm;*.html|Alle Dateien|*.*"
// gives "HTML (*.htm *.html);;Alle Dateien (*.*)". A last element without a partner is dropped,
// and so is a pair whose parts are both empty.
QString qt_filter(const QString &filter)
{
    const QStringList teile = filter.split(QLatin1Char('|'));
    QStringList paare;
    for (int i = 0; i + 1 < teile.size(); i += 2) {
        QString muster = teile.at(i + 1);
        muster.replace(QLatin1Char(';'), QLatin1Char(' '));
        muster = muster.simplified();
        const QString beschreibung = teile.at(i).trimmed();
        if (beschreibung.isEmpty() && muster.isEmpty())
            continue;
        // Qt reads the patterns from the parentheses; a description that already ends in
        // exactly these patterns is shown as it is, not with them twice.
        const QString klammer = QStringLiteral("(") + muster + QLatin1Char(')');
        if (beschreibung.endsWith(klammer))
            paare << beschreibung;
        else
            paare << beschreibung + QLatin1Char(' ') + klammer;
    }
    return paare.join(QStringLiteral(";;"));
}

Antwort MsgBox(const QString &text, Knoepfe knoepfe, Symbol symbol, const QString &titel)
{
    return dienst().meldung(text, knoepfe, symbol, titel);
}

QString InputBox(const QString &text, const QString &titel, const QString &vorgabe, bool *ok)
{
    return dienst().eingabe(text, titel, vorgabe, ok);
}

}  // namespace dialoge
