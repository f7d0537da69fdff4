/*
 * Decodes the hexadecimal secrets into raw bytes and renders an encrypted request as text.
 */
#include "connector/wire/ConnectorSecrets.h"

#include "connector/wire/Encryption.h"
#include "connector/wire/SerializedRequest.h"

QByteArray ConnectorSecrets::SharedKeyBytes() const
{
    // Decoded anew at each call; 64 digits give the 32 bytes that the cipher demands.
    return Encryption::StringToByteArray(sharedKey);
}
QByteArray ConnectorSecrets::StoreIvBytes() const
{
    return Encryption::StringToByteArray(storeIv);
}

QString SerializedRequest::ToString() const
{
    return "command->" + URI + ", salt->" + Encryption::ByteArrayToHexString(EncryptionSalt) + ", body->" +
           Encryption::ByteArrayToHexString(EncryptedBody);
}
