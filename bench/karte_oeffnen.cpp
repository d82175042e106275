// SPDX-License-Identifier: GPL-3.0-or-later
// karte_oeffnen: how long the map window takes from Ctrl+K to its first
// painted picture, beside how long the calculator window takes from its
// creation to its own first picture, in one process on $DISPLAY (Xvfb).
// A picture counts as painted once the paint event is done and control is
// back in the event loop, which has then handed it to the window system.
//
// Prints "rechner_ms=<calculator> karte_ms=<first Ctrl+K> wieder_ms=<Ctrl+K
// after Escape>", and the CPU time the window system thread spent on each
// (rechner_cpu_ms=...), which other load on the machine leaves as it is.
// Run it once per measurement: the first Ctrl+K of a run also reads the land
// data.

#include "Kartenfenster.h"
#include "Rechnermenue.h"
#include "Unit1.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <ctime>

using grosskreis::karte::Kartenfenster;

using grosskreis::rechner::Rechnermenue;
using grosskreis::rechner::TForm1;

namespace {

double threadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// Waits for the first paint of any widget in a window of type T.
template <typename T> class Bildwaechter : public QObject {
public:
    Bildwaechter() { qApp->installEventFilter(this); }
    ~Bildwaechter() override { qApp->removeEventFilter(this); }

    // Milliseconds from `uhr`'s start to the painted picture.
    double warte(const QElapsedTimer& uhr)
    {
        while (ms_ < 0 && uhr.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        return ms_;
    }
    // The thread's CPU time in the same span.
    double cpuMs() const { return cpuMs_; }
    void scharf(const QElapsedTimer* uhr)
    {
        uhr_ = uhr;
        ms_ = -1;
        gesehen_ = false;
        cpuAb_ = threadCpuMs();
    }

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override
    {
        if (uhr_ && !gesehen_ && ereignis->type() == QEvent::Paint && objekt->isWidgetType() &&
            qobject_cast<T*>(static_cast<QWidget*>(objekt)->window())) {
            gesehen_ = true;
            QTimer::singleShot(0, this, [this] {
                ms_ = static_cast<double>(uhr_->nsecsElapsed()) / 1e6;
                cpuMs_ = threadCpuMs() - cpuAb_;
            });
        }
        return false;
    }

private:
    const QElapsedTimer* uhr_ = nullptr;
    bool gesehen_ = false;
    double ms_ = -1;
    double cpuAb_ = 0;
    double cpuMs_ = -1;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication anwendung(argc, argv);
    QElapsedTimer uhr;

    Bildwaechter<TForm1> rechnerBild;
    rechnerBild.scharf(&uhr);
    uhr.start();
    TForm1 rechner;
    Rechnermenue* menue = richteRechnermenueEin(rechner);
    rechner.show();
    const double rechnerMs = rechnerBild.warte(uhr);
    const double rechnerCpu = rechnerBild.cpuMs();

    // Speyer to Berlin, calculated.
    const char* const berlin[12] = {"49", "18", "21", "52", "31", "0", "8", "27", "11", "13", "24", "0"};
    QComboBox* const auswahl[12] = {rechner.vNB_CB,  rechner.vNBm_CB, rechner.vNBs_CB, rechner.nNB_CB,
                                    rechner.nNBm_CB, rechner.nNBs_CB, rechner.vOL_CB,  rechner.vOLm_CB,
                                    rechner.vOLs_CB, rechner.nOL_CB,  rechner.nOLm_CB, rechner.nOLs_CB};
    for (int i = 0; i < 12; ++i)
        auswahl[i]->setEditText(QString::fromLatin1(berlin[i]));
    rechner.BerechneBClick();
    QApplication::setActiveWindow(&rechner);
    QTest::qWait(300);

    Bildwaechter<Kartenfenster> kartenBild;
    kartenBild.scharf(&uhr);
    uhr.start();
    QTest::keyClick(&rechner, Qt::Key_K, Qt::ControlModifier);
    const double karteMs = kartenBild.warte(uhr);
    const double karteCpu = kartenBild.cpuMs();

    menue->kartenfenster()->close();
    QApplication::setActiveWindow(&rechner);
    QTest::qWait(300);
    kartenBild.scharf(&uhr);
    uhr.start();
    QTest::keyClick(&rechner, Qt::Key_K, Qt::ControlModifier);
    const double wiederMs = kartenBild.warte(uhr);

    std::printf("rechner_ms=%.1f karte_ms=%.1f wieder_ms=%.1f rechner_cpu_ms=%.1f karte_cpu_ms=%.1f "
                "wieder_cpu_ms=%.1f\n",
                rechnerMs, karteMs, wiederMs, rechnerCpu, karteCpu, kartenBild.cpuMs());
    return rechnerMs < 0 || karteMs < 0 || wiederMs < 0;
}
