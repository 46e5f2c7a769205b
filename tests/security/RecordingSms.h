#pragma once

#include "security/SmsSender.h"

#include <QStringList>

// A gateway stand-in: keeps what it is given and answers as the test says.
class RecordingSms : public SmsSender
{
public:
    bool configured() const override { return hasGateway; }
    SmsDelivery send(const QString &phone, const QString &message) const override
    {
        phones.append(phone);
        messages.append(message);
        return answer;
    }

    bool hasGateway = true;
    SmsDelivery answer = SmsDelivery::Sent;
    mutable QStringList phones;
    mutable QStringList messages;
};
