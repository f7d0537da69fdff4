#pragma once

#include "connector/IPersistence.h"
#include "foundation/core/IDateTime.h"
#include "helpcenter/PrivacyManager.h"
#include "helpcenter/Views.h"

#include <functional>
#include <memory>

namespace BrennCenterTool {

/// When the player's data will be removed, kept in the centre's encrypted store so that the days left survive a
/// restart.
class RemoveDataModel {
public:
    static inline const QString DataRemovalProcessingTimeLabel = "DataRemovalProcessingTime";
    static constexpr int DataRemovalGracePeriodInDays = 14;
    /// The centre's store, under the profile's "BRENN Center" folder.
    static std::shared_ptr<IPersistence> CentreStore();

    explicit RemoveDataModel(IPrivacyManager* privacyManager);
    RemoveDataModel(IPrivacyManager* privacyManager, std::shared_ptr<IPersistence> filePersistence,
                    std::shared_ptr<IDateTime> dateTime);

    void RequestDataRemoval(const QString& emailToSend);
    void CancelDataRemoval();
    /// `removalRequestCreatedTime` in milliseconds since 1970, UTC.
    void UpdateDataRemovalProcessingTime(qint64 removalRequestCreatedTime);
    DateTime GetDataRemovalProcessingTime() const;
    quint8 GetNumberOfDaysRemaining() const;

private:
    std::shared_ptr<IPersistence> _filePersistence;
    IPrivacyManager* _privacyManager;
    std::shared_ptr<IDateTime> _dateTime;
};

/// One of the data screen's panels over it: hidden until opened.
class AbstractDataManagementView : public Node {
    Q_OBJECT
    Q_PROPERTY(BrennCenterTool::PrivacyManager* privacyManager MEMBER _privacyManager REQUIRED)

public:
    virtual void Open();
    virtual void Close();
    virtual void OnDataRequestStatusResponse(const PrivacyResponseModel& model) = 0;
    void GetLatestDataRequestStatus();
    BrennCenterTool::PrivacyManager* PrivacyManager() const { return _privacyManager; }

protected:
    virtual void OnAwake() = 0;
    void OnCreate() override;
    /// The stored status meanwhile, or the default face, then a fresh status.
    void ShowStoredStatusAndAsk();
    virtual void DrawDefaultUI() = 0;
    PrivacyReceiver Receiver();
    /// The back key goes to the panel on top and does what its close button does.
    bool WantsBackKey() const override { return IsActive(); }
    void OnBackKey() override;
    virtual ButtonElement* CloseButton() const = 0;

    QPointer<BrennCenterTool::PrivacyManager> _privacyManager;
};

/// Asks for a copy of the player's data, mailed to an address; shows the archive's password once it is ready.
class RequestDataView : public AbstractDataManagementView {
    Q_OBJECT
    Q_PROPERTY(BrennCenterTool::TitleElement* title MEMBER _title REQUIRED)
    Q_PROPERTY(BrennCenterTool::TextElement* description MEMBER _description REQUIRED)
    Q_PROPERTY(BrennCenterTool::TextElement* status MEMBER _status REQUIRED)
    Q_PROPERTY(BrennCenterTool::ButtonElement* closeViewButton MEMBER _closeViewButton REQUIRED)
    Q_PROPERTY(BrennCenterTool::InputTextElement* emailInput MEMBER _emailInput REQUIRED)
    Q_PROPERTY(BrennCenterTool::ButtonElement* sendEmailButton MEMBER _sendEmailButton REQUIRED)

public:
    void Open() override;
    void OnDataRequestStatusResponse(const PrivacyResponseModel& model) override;
    void SetStatusText(const QString& text);
    /// The template calls it after each edit of the address.
    Q_INVOKABLE void EmailChanged();
    void Send();

    void DrawDefaultUI() override;
    void DrawPendingUI();
    void DrawReadyUI(const QString& password);

protected:
    void OnAwake() override;
    void OnEnable() override;
    ButtonElement* CloseButton() const override { return _closeViewButton; }

private:
    QPointer<TitleElement> _title;
    QPointer<TextElement> _description, _status;
    QPointer<ButtonElement> _closeViewButton, _sendEmailButton;
    QPointer<InputTextElement> _emailInput;
};

/// "Are you sure?" before a removal.
class RemoveDataConfirmationView : public AbstractDataManagementView {
    Q_OBJECT
    Q_PROPERTY(BrennCenterTool::TitleElement* title MEMBER _title REQUIRED)
    Q_PROPERTY(BrennCenterTool::TextElement* description MEMBER _description REQUIRED)
    Q_PROPERTY(BrennCenterTool::ButtonElement* closeViewButton MEMBER _closeViewButton REQUIRED)
    Q_PROPERTY(BrennCenterTool::ButtonElement* confirmButton MEMBER _confirmButton REQUIRED)
    Q_PROPERTY(BrennCenterTool::ButtonElement* cancelButton MEMBER _cancelButton REQUIRED)

public:
    using AbstractDataManagementView::Open;
    void Open(std::function<void()> confirmCallback, std::function<void()> cancelCallback, const QString& email);
    void OnDataRequestStatusResponse(const PrivacyResponseModel&) override {}
    QString DescriptionText() const { return _description->Text(); }

protected:
    void OnAwake() override {}
    void OnEnable() override;
    void DrawDefaultUI() override {}
    ButtonElement* CloseButton() const override { return _closeViewButton; }

private:
    QPointer<TitleElement> _title;
    QPointer<TextElement> _description;
    QPointer<ButtonElement> _closeViewButton, _confirmButton, _cancelButton;
};

/// Asks for the removal of the player's data, with 14 days to change their mind.
class RemoveDataView : public AbstractDataManagementView {
    Q_OBJECT
    Q_PROPERTY(BrennCenterTool::TitleElement* title MEMBER _title REQUIRED)
    Q_PROPERTY(BrennCenterTool::TextElement* description MEMBER _description REQUIRED)
    Q_PROPERTY(BrennCenterTool::TextElement* status MEMBER _status REQUIRED)
    Q_PROPERTY(BrennCenterTool::ButtonElement* closeViewButton MEMBER _closeViewButton REQUIRED)
    Q_PROPERTY(BrennCenterTool::ButtonElement* removeDataButton MEMBER _removeDataButton REQUIRED)
    Q_PROPERTY(BrennCenterTool::ButtonElement* cancelRemoveDataButton MEMBER _cancelRemoveDataButton REQUIRED)
    Q_PROPERTY(BrennCentralTool::ToggleElement* emailToggle MEMBER _emailToggle REQUIRED)
    Q_PROPERTY(BrennCenterTool::InputTextElement* emailInput MEMBER _emailInput REQUIRED)
    Q_PROPERTY(BrennCenterTool::RemoveDataConfirmationView* removeDataConfirmationView MEMBER
                   _removeDataConfirmationView REQUIRED)

public:
    void Open() override;
    void OnDataRequestStatusResponse(const PrivacyResponseModel& model) override;
    /// The template calls it after each edit of the address.
    Q_INVOKABLE void EmailChanged();
    void ToggleChanged(bool on);
    void Remove();
    void Confirmed();
    void CancelRemoval();
    /// For tests: another store or clock.
    void SetModel(std::unique_ptr<RemoveDataModel> model) { _removeDataModel = std::move(model); }
    /// Made on first use, over the centre's store.
    RemoveDataModel& Model();

    void DrawDefaultUI() override;
    void DrawPendingUI();

protected:
    void OnAwake() override;
    void OnEnable() override;
    ButtonElement* CloseButton() const override { return _closeViewButton; }

private:
    QPointer<TitleElement> _title;
    QPointer<TextElement> _description, _status;
    QPointer<ButtonElement> _closeViewButton, _removeDataButton, _cancelRemoveDataButton;
    QPointer<BrennCentralTool::ToggleElement> _emailToggle;
    QPointer<InputTextElement> _emailInput;
    QPointer<RemoveDataConfirmationView> _removeDataConfirmationView;
    QString _emailToSend;
    std::unique_ptr<RemoveDataModel> _removeDataModel;
};

/// The player's data rights: a copy of their data, or its removal.
class DataManagementWrapper : public AbstractViewWrapper {
    Q_OBJECT
    Q_PROPERTY(BrennCenterTool::TitleElement* title MEMBER _title REQUIRED)
    Q_PROPERTY(BrennCenterTool::TextElement* description MEMBER _description REQUIRED)
    Q_PROPERTY(BrennCenterTool::ButtonElement* requestDataButton MEMBER _requestDataButton REQUIRED)
    Q_PROPERTY(BrennCenterTool::ButtonElement* removeDataButton MEMBER _removeDataButton REQUIRED)
    Q_PROPERTY(BrennCenterTool::ButtonElement* closeWrapperButton MEMBER _closeWrapperButton REQUIRED)
    Q_PROPERTY(BrennCenterTool::RequestDataView* requestDataView MEMBER _requestDataView REQUIRED)
    Q_PROPERTY(BrennCenterTool::RemoveDataView* removeDataView MEMBER _removeDataView REQUIRED)

public:
    void Open(qint64 userId, BrennCenterTool::Language language, const QString& username) override;
    RequestDataView* RequestView() const { return _requestDataView; }
    RemoveDataView* RemoveView() const { return _removeDataView; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    /// Under its panels, the back key closes the screen as its close button does.
    bool WantsBackKey() const override { return IsActive(); }
    void OnBackKey() override { _closeWrapperButton->Click(); }

private:
    QPointer<TitleElement> _title;
    QPointer<TextElement> _description;
    QPointer<ButtonElement> _requestDataButton, _removeDataButton, _closeWrapperButton;
    QPointer<RequestDataView> _requestDataView;
    QPointer<RemoveDataView> _removeDataView;
};

} // namespace BrennCenterTool
