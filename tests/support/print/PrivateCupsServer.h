#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// A print system of the test's own: a CUPS scheduler started in a scratch
// folder, listening on a local socket only, with one queue on the cups-pdf
// virtual printer as its default. Nothing of the machine's own print service
// is used or changed; CUPS_SERVER points this process's print clients (Qt's
// print support among them) at the private scheduler for as long as it runs.
//
// cups-pdf keeps its own settings: it writes each job as a PDF file into the
// folder named by the machine's cups-pdf.conf (by default ~/PDF of the user
// who printed); outputFolder() says which.
class PrivateCupsServer {
public:
    static constexpr const char* kQueueName = "FlotationTestPdf";

    PrivateCupsServer();
    ~PrivateCupsServer();
    PrivateCupsServer(const PrivateCupsServer&) = delete;
    PrivateCupsServer& operator=(const PrivateCupsServer&) = delete;

    // Empty when the server runs; otherwise why it could not start (the
    // scheduler or the virtual printer is not installed, or the test does not
    // run as root, which cups-pdf's backend needs).
    const QString& unavailableReason() const { return unavailableReason_; }

    QString outputFolder() const;

    // Whether the scheduler has no job left to print.
    bool idle() const;

private:
    bool start();
    bool run(const QString& program, const QStringList& arguments, QString* output = nullptr) const;

    QTemporaryDir folder_;
    QProcess scheduler_;
    QString socket_;
    QByteArray previousServer_;
    bool hadPreviousServer_ = false;
    QString unavailableReason_;
};
