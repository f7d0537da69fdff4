#pragma once

#include "foundation/ui/widgets/MultiTextTitle.h"
#include "shell/popups/PopUp.h"

#include <functional>

/// A question with two answers. The answers do not close it: the caller's actions do, when they mean to. The back
/// key gives the second answer.
class GenericYesNoPopup : public PopUp {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* description MEMBER _description REQUIRED)
    Q_PROPERTY(QQuickItem* errorTitleGO MEMBER _errorTitleGO REQUIRED)
    Q_PROPERTY(QQuickItem* infoTitleGO MEMBER _infoTitleGO REQUIRED)
    Q_PROPERTY(MultiTextTitle* errorTitle MEMBER _errorTitle REQUIRED)
    Q_PROPERTY(MultiTextTitle* infoTitle MEMBER _infoTitle REQUIRED)
    Q_PROPERTY(QQuickItem* confirmButtonText MEMBER _confirmButtonText REQUIRED)
    Q_PROPERTY(QQuickItem* denyButtonText MEMBER _denyButtonText REQUIRED)
    /// The back key presses it.
    Q_PROPERTY(QQuickItem* denyButton MEMBER _denyButton REQUIRED)

public:
    void Initialize(const QString& description, const QString& confirmButtonText, const QString& denyButtonText,
                    std::function<void()> confirmButtonAction, std::function<void()> denyButtonAction, bool showError);
    void InitializeWithTitle(const QString& description, const QString& title, const QString& confirmButtonText,
                             const QString& denyButtonText, std::function<void()> confirmButtonAction,
                             std::function<void()> denyButtonAction, bool showError);
    Q_INVOKABLE void Confirm();
    Q_INVOKABLE void Deny();
    Q_INVOKABLE void DismissPopup();
    /// The close button: dismisses the popup, or gives the second answer for questions that must be answered.
    Q_INVOKABLE void CloseClicked() { _closeDenies ? Deny() : DismissPopup(); }
    void SetCloseDenies(bool closeDenies) { _closeDenies = closeDenies; }
    /// Runs what the deny button's click runs.
    void EscapeClicked() override;

private:
    QPointer<QQuickItem> _description;
    QPointer<QQuickItem> _errorTitleGO;
    QPointer<QQuickItem> _infoTitleGO;
    QPointer<MultiTextTitle> _errorTitle;
    QPointer<MultiTextTitle> _infoTitle;
    QPointer<QQuickItem> _confirmButtonText;
    QPointer<QQuickItem> _denyButtonText;
    QPointer<QQuickItem> _denyButton;
    std::function<void()> _confirm;
    std::function<void()> _deny;
    bool _closeDenies = false;
};
