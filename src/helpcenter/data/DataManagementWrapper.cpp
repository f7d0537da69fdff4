/*
 * Lets the player request a copy of their data, or have it removed after a grace period that can
 * still be cancelled. The wrapper screen opens one of two views, and each draws the last known
 * request status at once, asks the privacy manager for the latest, and redraws when the answer
 * comes. Removal passes through a confirmation view before anything is requested. RemoveDataModel
 * sends removal requests and keeps the due time in a persistent store, from which the pending view
 * counts the remaining days, so that time must be stored before the view is drawn.
 */
#include "helpcenter/data/DataManagementWrapper.h"

#include "backend/CorvaneConfig.h"
#include "connector/FilePersistence.h"
#include "engine/core/Files.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/scene/QmlType.h"
#include "helpcenter/BrennCenter.h"
#include "helpcenter/StringExtension.h"

#include <cmath>

QML_TYPE(BrennCenterTool::RequestDataView, "RequestDataView")
QML_TYPE(BrennCenterTool::RemoveDataView, "RemoveDataView")
QML_TYPE(BrennCenterTool::RemoveDataConfirmationView, "RemoveDataConfirmationView")
QML_TYPE(BrennCenterTool::DataManagementWrapper, "DataManagementWrapper")

namespace BrennCenterTool {

namespace {

QString Text(const QString& key)
{
    return Localisation::GetString(key);
}

void Interaction(const QString& element)
{
    BrennCenter::TriggerEvent(BrennCenterEventArgs(element, BrennCenterEventType::Interaction));
}

} // namespace

std::shared_ptr<IPersistence> RemoveDataModel::CentreStore()
{
    // The connector's own key setting, not one written into the program.
    return PersistenceFactory::Create(Profile::Path("BRENN Center"), CorvaneConfig::Instance().GetSecrets());
}

// Uses the centre's own store and the real clock; the other constructor takes both from the
// caller, so the day count can run against a chosen time.
RemoveDataModel::RemoveDataModel(IPrivacyManager* privacyManager)
    : RemoveDataModel(privacyManager, CentreStore(), std::make_shared<DateTimeCore>())
{
}

RemoveDataModel::RemoveDataModel(IPrivacyManager* privacyManager, std::shared_ptr<IPersistence> filePersistence,
                                 std::shared_ptr<IDateTime> dateTime)
    : _filePersistence(std::move(filePersistence)), _privacyManager(privacyManager), _dateTime(std::move(dateTime))
{
}

void RemoveDataModel::RequestDataRemoval(const QString& emailToSend)
{
    _privacyManager->RequestDataRemoval({}, emailToSend);
    // The due time is first reckoned from the local clock, so the pending view has a countdown
    // before any status arrives. The creation time in a later status answer overwrites it.
    UpdateDataRemovalProcessingTime(_dateTime->UtcNow().ToUnixMilliseconds());
}

void RemoveDataModel::CancelDataRemoval()
{
    _privacyManager->CancelDataRemoval({});
    _filePersistence->Remove(DataRemovalProcessingTimeLabel);
}

void RemoveDataModel::UpdateDataRemovalProcessingTime(qint64 removalRequestCreatedTime)
{
    const DateTime processing =
        DateTime::FromUnixMilliseconds(removalRequestCreatedTime).AddDays(DataRemovalGracePeriodInDays);
    // Overwrites the stored value. The result depends only on the creation time, so repeating the
    // same status does not push the due date back.
    _filePersistence->Put(DataRemovalProcessingTimeLabel, processing);
}

DateTime RemoveDataModel::GetDataRemovalProcessingTime() const
{
    if (auto stored = _filePersistence->Get<DateTime>(DataRemovalProcessingTimeLabel))
        return *stored;
    // With nothing stored the full grace period is assumed but not saved, so this answer moves
    // along with the clock until a real due time is put.
    return _dateTime->UtcNow().AddDays(DataRemovalGracePeriodInDays);
}

quint8 RemoveDataModel::GetNumberOfDaysRemaining() const
{
    const qint64 processing = GetDataRemovalProcessingTime().ToUnixMilliseconds() / 1000;
    const qint64 now = _dateTime->UtcNow().ToUnixMilliseconds() / 1000;
    const double days = double(processing - now) / 86400.0;
    // Rounds a started day up and clamps the result between 0 and the grace period, which also
    // keeps the value in range for quint8. With 90000 seconds left, 1.04 days become 2; a due time
    // in the past gives 0.
    return quint8(std::min(std::max(std::ceil(days), 0.0), double(DataRemovalGracePeriodInDays)));
}

void AbstractDataManagementView::OnCreate()
{
    // Buttons are connected before the view is switched off, so it starts closed but ready to
    // open.
    OnAwake();
    SetActive(false);
}

void AbstractDataManagementView::Open()
{
    SetActive(true);
    if (QQuickItem* parent = parentItem()) {
        const QList<QQuickItem*> siblings = parent->childItems();
        if (!siblings.isEmpty() && siblings.last() != this)
            stackAfter(siblings.last());
    }
}

void AbstractDataManagementView::Close()
{
    SetActive(false);
}

void AbstractDataManagementView::OnBackKey()
{
    // Going through the button instead of calling Close runs whatever is subscribed to it. In the
    // confirmation view that includes the caller's cancel callback.
    if (ButtonElement* close = CloseButton())
        close->Click();
}

PrivacyReceiver AbstractDataManagementView::Receiver()
{
    // An answer may arrive after the view is gone, so the lambda holds a QPointer rather than
    // this. A view that is merely closed still takes the answer and redraws.
    QPointer<AbstractDataManagementView> self(this);
    return [self](const PrivacyResponseModel& model) {
        if (self && !IsDestroyed(self))
            self->OnDataRequestStatusResponse(model);
    };
}

void AbstractDataManagementView::GetLatestDataRequestStatus()
{
    _privacyManager->GetPrivacyRequestStatus(Receiver());
}

void AbstractDataManagementView::ShowStoredStatusAndAsk()
{
    // Something is drawn before the question goes out, so the answer always paints over the older
    // state and not the other way round.
    if (_privacyManager->HasLatestDataRequestStatus())
        OnDataRequestStatusResponse(*_privacyManager->LatestDataRequestStatus());
    else
        DrawDefaultUI();
    GetLatestDataRequestStatus();
}

void RequestDataView::OnAwake()
{
    // Subscribed once at creation; doing it in OnEnable would add another handler each time the
    // view opens.
    _closeViewButton->OnClick().Subscribe(this, [this] { Close(); });
    _sendEmailButton->OnClick().Subscribe(this, &RequestDataView::Send);
}

void RequestDataView::OnEnable()
{
    _title->SetText(Text("request_data_title"));
    _closeViewButton->SetText(Text("back"));
    ShowStoredStatusAndAsk();
}

void RequestDataView::Open()
{
    AbstractDataManagementView::Open();
    Interaction("request_data_view");
}

void RequestDataView::SetStatusText(const QString& text)
{
    _status->SetText(text);
}

void RequestDataView::DrawDefaultUI()
{
    _description->SetText(Text("request_data_description"));
    SetStatusText(Text("enter_your_email"));
    _sendEmailButton->SetText(Text("ok"));
    _sendEmailButton->Show();
    _emailInput->SetActive(true);
}

void RequestDataView::DrawPendingUI()
{
    _description->SetText(Text("request_data_pending_description"));
    SetStatusText(Text("your_request_is_pending_status"));
    // Hiding the button prevents a second request while one is waiting. DrawDefaultUI brings it
    // back.
    _sendEmailButton->Hide();
}

void RequestDataView::DrawReadyUI(const QString& password)
{
    _description->SetText(Text("request_data_ready_description"));
    // A copy that comes without a password has none to show.
    SetStatusText(password.isEmpty() ? Text("data_ready_no_password_status")
                                     : Format(Text("data_ready_description_status"), password));
    _sendEmailButton->Hide();
}

void RequestDataView::EmailChanged()
{
    // Changes only the hint. The button stays usable, so Send checks the address again.
    SetStatusText(Text(StringExtension::IsValidEmail(_emailInput->Text()) ? "press_ok" : "enter_your_email"));
}

void RequestDataView::Send()
{
    const QString address = _emailInput->Text();
    if (!StringExtension::IsValidEmail(address)) {
        Interaction("request_data_invalid_ok_button");
        SetStatusText(Format("<color=#FF0000>{0}</color>", Text("invalid_email")));
        return;
    }
    Interaction("request_data_ok_button");
    QPointer<RequestDataView> self(this);
    // The shared Receiver would not do here: OnDataRequestStatusResponse ignores failures, which
    // would leave the pending look with no button to try again. A successful answer without a dump
    // status changes nothing, so the view stays pending.
    _privacyManager->RequestDataDump(address, [self](const PrivacyResponseModel& model) {
        if (!self || IsDestroyed(self))
            return;
        // A request that failed is not pending: the player may send it again.
        if (!model.Success())
            self->DrawDefaultUI();
        else
            self->OnDataRequestStatusResponse(model);
    });
    DrawPendingUI();
}

void RequestDataView::OnDataRequestStatusResponse(const PrivacyResponseModel& model)
{
    // A failed or unrelated answer keeps what is on screen, unlike the removal view, which falls
    // back to its default.
    if (!model.Success() || !model.HasDataDumpStatus())
        return;
    const DataDumpRequestStatus& status = model.DataDumpStatus();
    // Replaces the field's content with the address of the known request, including anything typed
    // since the view opened.
    _emailInput->SetText(status.email);
    switch (status.GetState()) {
    case DataRequestState::None:
    // An expired copy is treated like no request at all, so the player can ask for a new one.
    case DataRequestState::Expired:
        DrawDefaultUI();
        break;
    case DataRequestState::Pending:
        DrawPendingUI();
        break;
    case DataRequestState::Ready:
        DrawReadyUI(status.password);
        break;
    case DataRequestState::Processed:
        break;
    }
}

void RemoveDataConfirmationView::OnEnable()
{
    _title->SetText(Text("remove_data_confirmation_title"));
    _confirmButton->SetText(Text("confirm"));
    _cancelButton->SetText(Text("cancel"));
    _closeViewButton->SetText(Text("back"));
}

void RemoveDataConfirmationView::Open(std::function<void()> confirmCallback, std::function<void()> cancelCallback,
                                      const QString& email)
{
    AbstractDataManagementView::Open();
    QString description = Text("remove_data_confirmation_description");
    // The address line appears only when a notification was asked for; an empty address means none
    // was.
    if (!email.isEmpty())
        description += "\n\n" + Text("notify_me_via_email_when_done") + ": " + email;
    _description->SetText(description);
    Interaction("remove_data_confirmation_view");
    // The callbacks belong to this opening, so the handlers of the previous one must go; otherwise
    // one click would run both sets. This drops every subscriber, so handlers attached to these
    // buttons elsewhere do not survive an Open.
    for (ButtonElement* button : {_confirmButton.data(), _cancelButton.data(), _closeViewButton.data()})
        button->OnClick().Clear();
    _confirmButton->OnClick().Subscribe(this, [this, confirmCallback] {
        Interaction("remove_data_confirmation_button");
        if (confirmCallback)
            confirmCallback();
        Close();
    });
    _cancelButton->OnClick().Subscribe(this, [this, cancelCallback] {
        Interaction("remove_data_cancel_button");
        if (cancelCallback)
            cancelCallback();
        Close();
    });
    // Leaving by the back button counts as cancelling; only the reported event name differs.
    _closeViewButton->OnClick().Subscribe(this, [this, cancelCallback] {
        Interaction("remove_data_close_button");
        if (cancelCallback)
            cancelCallback();
        Close();
    });
}

void RemoveDataView::OnAwake()
{
    _closeViewButton->OnClick().Subscribe(this, [this] { Close(); });
    _removeDataButton->OnClick().Subscribe(this, &RemoveDataView::Remove);
    _cancelRemoveDataButton->OnClick().Subscribe(this, &RemoveDataView::CancelRemoval);
    _emailToggle->onToggleValueChanged().Subscribe(this, &RemoveDataView::ToggleChanged);
}

RemoveDataModel& RemoveDataView::Model()
{
    // Built on first use from the privacy manager held at that moment; a manager assigned
    // afterwards does not reach the existing model.
    if (!_removeDataModel)
        _removeDataModel = std::make_unique<RemoveDataModel>(_privacyManager.data());
    return *_removeDataModel;
}

void RemoveDataView::OnEnable()
{
    _title->SetText(Text("remove_data_title"));
    _description->SetText(Text("remove_data_description"));
    _removeDataButton->SetText(Text("remove_data_title"));
    _cancelRemoveDataButton->SetText(Text("cancel_data_removal"));
    _closeViewButton->SetText(Text("back"));
    _emailToggle->SetText(Text("notify_me_via_email_when_done"));
    ShowStoredStatusAndAsk();
}

void RemoveDataView::Open()
{
    Log::Info("REMOVE DATA VIEW");
    AbstractDataManagementView::Open();
    Interaction("remove_data_view");
}

void RemoveDataView::DrawDefaultUI()
{
    _removeDataButton->SetText(Text("remove_data_title"));
    _status->SetText(Text("remove_data_cannot_be_undone_status"));
    _removeDataButton->Show();
    _cancelRemoveDataButton->Hide();
    _emailToggle->SetIsOn(false);
    _emailToggle->Show();
    _emailInput->SetText(QString());
    // Remove sets this address only when the toggle is on, so it has to be emptied here. Otherwise
    // an address from a cancelled confirmation would go out with a later request made without
    // notification.
    _emailToSend.clear();
    _emailInput->Hide();
}

void RemoveDataView::DrawPendingUI()
{
    const int days = Model().GetNumberOfDaysRemaining();
    // 0 and 1 use the singular text, 2 and more the plural.
    _status->SetText(Format(Text(days > 1 ? "days_remaining" : "day_remaining"), days) + ". " +
                     Text("data_removal_pending_status"));
    _removeDataButton->Hide();
    _cancelRemoveDataButton->Show();
    _emailToggle->Hide();
    _emailInput->Hide();
}

void RemoveDataView::ToggleChanged(bool on)
{
    // Emptied in both directions, so switching the toggle off and on again does not bring back an
    // old address.
    _emailInput->SetText(QString());
    _emailInput->SetActive(on);
    _status->SetText(Text(on ? "enter_your_email" : "remove_data_cannot_be_undone_status"));
}

void RemoveDataView::EmailChanged()
{
    const QString text = _emailInput->Text();
    _status->SetText(Text(text.isEmpty()                        ? "enter_your_email"
                          : StringExtension::IsValidEmail(text) ? "remove_data_cannot_be_undone_status"
                                                                : "invalid_email"));
}

void RemoveDataView::Remove()
{
    const bool notify = _emailToggle->IsOn();
    const QString address = _emailInput->Text();
    // Stops without a message of its own, as ToggleChanged and EmailChanged already keep the
    // status line in step with the field.
    if (notify && !StringExtension::IsValidEmail(address))
        return;
    if (notify)
        _emailToSend = address;
    // Nothing is requested yet: confirming leads to Confirmed, while cancelling or going back
    // resets this view.
    _removeDataConfirmationView->Open([this] { Confirmed(); }, [this] { DrawDefaultUI(); }, _emailToSend);
}

void RemoveDataView::Confirmed()
{
    // Must precede DrawPendingUI, which reads the due time stored by this call. The address is
    // cleared only after it has been handed over.
    Model().RequestDataRemoval(_emailToSend);
    _emailToSend.clear();
    DrawPendingUI();
    GetLatestDataRequestStatus();
}

void RemoveDataView::CancelRemoval()
{
    // Also removes the stored due time. If the status asked for below still reports a pending
    // removal, its creation time is stored again and the pending look returns.
    Model().CancelDataRemoval();
    DrawDefaultUI();
    GetLatestDataRequestStatus();
}

void RemoveDataView::OnDataRequestStatusResponse(const PrivacyResponseModel& model)
{
    if (!model.Success() || !model.HasDataRemovalStatus()) {
        DrawDefaultUI();
        return;
    }
    const DataRemovalRequestStatus& status = model.DataRemovalStatus();
    // Stored before drawing, so the countdown follows the reported creation time instead of the
    // local estimate. States other than Pending and None leave the view as it is.
    Model().UpdateDataRemovalProcessingTime(status.timeCreated);
    if (status.GetState() == DataRequestState::Pending)
        DrawPendingUI();
    else if (status.GetState() == DataRequestState::None)
        DrawDefaultUI(); // no removal is waiting, whatever the view showed before
}

void DataManagementWrapper::OnCreate()
{
    _requestDataButton->OnClick().Subscribe(this, [this] { _requestDataView->Open(); });
    _removeDataButton->OnClick().Subscribe(this, [this] { _removeDataView->Open(); });
    _closeWrapperButton->OnClick().Subscribe(this, [this] { Close(); });
}

void DataManagementWrapper::OnEnable()
{
    _title->SetText(Text("data_management_title"));
    _description->SetText(Text("data_management_description"));
    _requestDataButton->SetText(Text("request_data_title"));
    _removeDataButton->SetText(Text("remove_data_title"));
    _closeWrapperButton->SetText(Text("close"));
}

void DataManagementWrapper::Open(qint64 userId, BrennCenterTool::Language language, const QString& username)
{
    AbstractViewWrapper::Open(userId, language, username);
    Interaction("privacy_controls_view");
}

} // namespace BrennCenterTool
