#include "tests/support/print/PrivateCupsServer.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>

#include <pwd.h>
#include <unistd.h>

namespace {

const QString kVirtualPrinterBackend = QStringLiteral("/usr/lib/cups/backend/cups-pdf");
const QString kVirtualPrinterDriver =
    QStringLiteral("/usr/share/ppd/cups-pdf/CUPS-PDF_noopt.ppd");
const QString kVirtualPrinterSettings = QStringLiteral("/etc/cups/cups-pdf.conf");

bool writeFile(const QString& path, const QString& text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) >= 0;
}

QString homeOfCurrentUser()
{
    const passwd* entry = getpwuid(geteuid());
    return entry ? QString::fromLocal8Bit(entry->pw_dir) : QString();
}

}  // namespace

PrivateCupsServer::PrivateCupsServer()
{
    if (!start())
        scheduler_.kill();
}

PrivateCupsServer::~PrivateCupsServer()
{
    if (scheduler_.state() != QProcess::NotRunning) {
        scheduler_.terminate();
        if (!scheduler_.waitForFinished(10000))
            scheduler_.kill();
        scheduler_.waitForFinished(5000);
    }
    if (hadPreviousServer_)
        qputenv("CUPS_SERVER", previousServer_);
    else
        qunsetenv("CUPS_SERVER");
}

bool PrivateCupsServer::start()
{
    if (QStandardPaths::findExecutable(QStringLiteral("cupsd"), {QStringLiteral("/usr/sbin")})
            .isEmpty() ||
        !QFileInfo::exists(kVirtualPrinterBackend) || !QFileInfo::exists(kVirtualPrinterDriver)) {
        unavailableReason_ = QStringLiteral("cupsd or cups-pdf is not installed");
        return false;
    }
    if (geteuid() != 0) {
        unavailableReason_ = QStringLiteral("cups-pdf prints only for a scheduler run as root");
        return false;
    }
    if (!folder_.isValid()) {
        unavailableReason_ = QStringLiteral("no scratch folder");
        return false;
    }
    // The filters run as the scheduler's unprivileged user and must reach
    // the spool below this folder.
    QFile::setPermissions(folder_.path(), QFile::ReadOwner | QFile::WriteOwner |
                                              QFile::ExeOwner | QFile::ReadGroup |
                                              QFile::ExeGroup | QFile::ReadOther |
                                              QFile::ExeOther);
    const QString root = folder_.path();
    QDir(root).mkpath(QStringLiteral("spool/tmp"));
    socket_ = root + QStringLiteral("/cups.sock");
    const bool written =
        writeFile(root + QStringLiteral("/cupsd.conf"),
                  QStringLiteral("Listen %1\n"
                                 "LogLevel warn\n"
                                 "WebInterface No\n"
                                 "Browsing No\n"
                                 "DefaultAuthType None\n"
                                 "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                                 "<Location /admin>\n  Order allow,deny\n  Allow all\n</Location>\n"
                                 "<Policy default>\n  <Limit All>\n    Order deny,allow\n"
                                 "  </Limit>\n</Policy>\n")
                      .arg(socket_)) &&
        writeFile(root + QStringLiteral("/cups-files.conf"),
                  QStringLiteral("ServerRoot %1\n"
                                 "RequestRoot %1/spool\n"
                                 "TempDir %1/spool/tmp\n"
                                 "CacheDir %1/cache\n"
                                 "StateDir %1/state\n"
                                 "AccessLog %1/access_log\n"
                                 "ErrorLog %1/error_log\n"
                                 "PageLog %1/page_log\n"
                                 "ServerBin /usr/lib/cups\n"
                                 "DataDir /usr/share/cups\n"
                                 "Sandboxing Relaxed\n")
                      .arg(root));
    if (!written) {
        unavailableReason_ = QStringLiteral("cannot write the scheduler's settings");
        return false;
    }

    scheduler_.setProcessChannelMode(QProcess::MergedChannels);
    scheduler_.start(QStringLiteral("cupsd"),
                     {QStringLiteral("-f"), QStringLiteral("-c"), root + QStringLiteral("/cupsd.conf"),
                      QStringLiteral("-s"), root + QStringLiteral("/cups-files.conf")});
    if (!scheduler_.waitForStarted(10000)) {
        unavailableReason_ = QStringLiteral("cupsd did not start");
        return false;
    }
    const QDeadlineTimer deadline(20000);
    const auto answers = [this] {
        QString status;
        return QFileInfo::exists(socket_) &&
               run(QStringLiteral("lpstat"), {QStringLiteral("-h"), socket_, QStringLiteral("-r")},
                   &status) &&
               status.contains(QStringLiteral("scheduler is running"));
    };
    while (!answers()) {
        if (deadline.hasExpired() || scheduler_.state() == QProcess::NotRunning) {
            QFile log(root + QStringLiteral("/error_log"));
            log.open(QIODevice::ReadOnly);
            unavailableReason_ = QStringLiteral("cupsd did not answer: ") +
                                 QString::fromLocal8Bit(scheduler_.readAll() + log.readAll());
            return false;
        }
        QThread::msleep(100);
    }
    QString refusal;
    if (!run(QStringLiteral("lpadmin"),
             {QStringLiteral("-h"), socket_, QStringLiteral("-p"), QString::fromLatin1(kQueueName),
              QStringLiteral("-v"), QStringLiteral("cups-pdf:/"), QStringLiteral("-P"),
              kVirtualPrinterDriver, QStringLiteral("-E")},
             &refusal) ||
        !run(QStringLiteral("lpadmin"),
             {QStringLiteral("-h"), socket_, QStringLiteral("-d"), QString::fromLatin1(kQueueName)},
             &refusal)) {
        unavailableReason_ = QStringLiteral("lpadmin could not add the virtual printer: ") + refusal;
        return false;
    }

    hadPreviousServer_ = qEnvironmentVariableIsSet("CUPS_SERVER");
    previousServer_ = qgetenv("CUPS_SERVER");
    qputenv("CUPS_SERVER", socket_.toLocal8Bit());
    return true;
}

bool PrivateCupsServer::run(const QString& program, const QStringList& arguments,
                            QString* output) const
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForFinished(30000))
        return false;
    if (output)
        *output = QString::fromLocal8Bit(process.readAll());
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

QString PrivateCupsServer::outputFolder() const
{
    QString folder = QStringLiteral("${HOME}/PDF");
    QFile settings(kVirtualPrinterSettings);
    if (settings.open(QIODevice::ReadOnly)) {
        static const QRegularExpression outLine(QStringLiteral(R"(^\s*Out\s+(\S.*?)\s*$)"),
                                                QRegularExpression::MultilineOption);
        const QRegularExpressionMatch match = outLine.match(QString::fromLocal8Bit(settings.readAll()));
        if (match.hasMatch())
            folder = match.captured(1);
    }
    return folder.replace(QStringLiteral("${HOME}"), homeOfCurrentUser());
}

bool PrivateCupsServer::idle() const
{
    QString jobs;
    return run(QStringLiteral("lpstat"), {QStringLiteral("-h"), socket_, QStringLiteral("-o")},
               &jobs) &&
           jobs.trimmed().isEmpty();
}
