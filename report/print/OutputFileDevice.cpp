#include "report/print/OutputFileDevice.h"

#include <string_view>

OutputFileDevice::OutputFileDevice(files::AtomicOutputFile& file) : file_(file)
{
    open(QIODevice::WriteOnly);
}

void OutputFileDevice::throwIfFailed() const
{
    if (failure_)
        throw *failure_;
}

qint64 OutputFileDevice::readData(char* data, qint64 maxSize)
{
    (void)data;
    (void)maxSize;
    return -1;
}

qint64 OutputFileDevice::writeData(const char* data, qint64 size)
{
    if (failure_)
        return -1;
    try {
        file_.write(std::string_view(data, static_cast<size_t>(size)));
    } catch (const files::WriteError& e) {
        failure_.emplace(e);
        setErrorString(QString::fromStdString(e.reason()));
        return -1;
    }
    return size;
}
