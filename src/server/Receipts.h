#pragma once

#include <QString>

/// Store receipts as the client forwards them: Base64 of a JSON object whose
/// "SKPaymentTransactionReceiptSignedData" is the store's signed JSON text {"productId", "transactionId"} and whose
/// "SKPaymentTransactionReceiptSignature" is the hexadecimal HMAC-SHA-256 of that text under the shared key.
namespace Receipts {

/// Whether the receipt is signed and names this product and transaction.
bool Verify(const QString& sharedKey, const QString& receipt, const QString& productId, const QString& transactionId);
/// A receipt the server accepts, as the desktop store issues them.
QString Make(const QString& sharedKey, const QString& productId, const QString& transactionId);

} // namespace Receipts
