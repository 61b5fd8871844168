// The text control's reports to assistive technology, paid for only when one listens.
//
// QScintilla's Qt layer tells the accessibility framework of every inserted text and of
// every caret move after a paint, with an offset in characters from the document's start
// that it counts anew each time (SCI_COUNTCHARACTERS from 0). In a document of some
// megabytes that count is nearly all the work of a key, and it grows with the caret's
// distance from the start. Without an active client nobody reads those offsets, so the
// count is skipped then: the control's own entry point for messages is defined here, in
// front of the library's, and hands every message on unchanged except a character count
// the library asks for itself while no client is active. With a screen reader running the
// library gets its true counts, as before.
#include <Qsci/qsciscintillabase.h>

#include <QAccessible>
#include <dlfcn.h>

namespace {

using Senden = long (*)(const QsciScintillaBase *, unsigned int, unsigned long, long);

constexpr const char kSendenSymbol[] = "_ZNK17QsciScintillaBase13SendScintillaEjml";

struct Bibliothek {
    Senden senden = nullptr;
    const void *basis = nullptr;  // where the library is loaded: its calls come from there
};

const Bibliothek &bibliothek()
{
    static const Bibliothek b = [] {
        Bibliothek r;
        r.senden = reinterpret_cast<Senden>(dlsym(RTLD_NEXT, kSendenSymbol));
        Dl_info info{};
        if (r.senden && dladdr(reinterpret_cast<void *>(r.senden), &info))
            r.basis = info.dli_fbase;
        return r;
    }();
    return b;
}

bool aus_der_bibliothek(const void *ruecksprung)
{
    Dl_info info{};
    return bibliothek().basis && dladdr(ruecksprung, &info) && info.dli_fbase == bibliothek().basis;
}

}  // namespace

long QsciScintillaBase::SendScintilla(unsigned int msg, unsigned long wParam, long lParam) const
{
    const Bibliothek &b = bibliothek();
    if (msg == SCI_COUNTCHARACTERS && !QAccessible::isActive() && aus_der_bibliothek(__builtin_return_address(0)))
        return lParam - long(wParam);  // bytes for characters: an offset no one reads
    return b.senden(this, msg, wParam, lParam);
}
