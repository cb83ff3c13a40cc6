#pragma once
// An error whose message is written for the user: kept as the QString it was written in, and in
// UTF-8 in what() for the handlers that know only std::exception.

#include <QString>
#include <stdexcept>

class EErreurMessage : public std::runtime_error {
public:
    explicit EErreurMessage(const QString &message) : std::runtime_error(message.toStdString()), FMessage(message) {}
    QString Message() const { return FMessage; }

private:
    QString FMessage;
};
