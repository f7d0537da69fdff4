/*
 * Lets the player change language from two kinds of button, and closes the first-language scene.
 * Both buttons keep an index into the supported locales, start it from the stored preference and
 * pass each change to the global controller. The scene's Done saves that a choice was made, then
 * either loads the main scene or starts the game tutorial.
 */
#include "shell/locale/LanguageButtons.h"

#include "analytics/AnalyticsInterface.h"
#include "backend/Corvane.h"
#include "backend/UserMethods.h"
#include "economy/progression/ProgressionManager.h"
#include "engine/core/Texts.h"
#include "engine/scene/QmlType.h"
#include "engine/scene/Scenes.h"
#include "foundation/ui/widgets/SpinnerCanvasScript.h"
#include "playerstate/records/MvPrivateUserStateData.h"
#include "playerstate/userstate/UserStateUtil.h"
#include "shell/controller/Controller.h"
#include "shell/popups/generic/WhatsNewPopup.h"
#include "shell/popups/generic/WhatsNewSettings.h"
#include "shell/tutorial/TutorialManager.h"

QML_TYPE(LanguageSelectorButton)
QML_TYPE(LanguageToggleButton)
QML_TYPE(FirstLanguageSelectController)

namespace {

using LocaleUtil::LOCALE;

LOCALE StoredLocale()
{
    const auto data = UserStateUtil::Data();
    return data ? data->Preferences->PlayerLocale : LOCALE::none;
}

// indexOf gives -1 for a locale that is not in the list, such as none; the maximum turns that into
// 0, the first language.
int PositionOf(LOCALE locale)
{
    return std::max(0, int(LocaleUtil::SUPPORTED_LOCALES().indexOf(locale)));
}

void Toggle(LOCALE locale)
{
    if (Global::Controller* controller = Global::Controller::getInstance())
        controller->ToggleLanguage(locale);
}

} // namespace

void LanguageSelectorButton::OnCreate()
{
    if (LocaleUtil::SUPPORTED_LOCALES().size() <= 1)
        SetActive(false);
}

void LanguageSelectorButton::OnStart()
{
    _initialLocale = StoredLocale();
    _currentTogglePos = PositionOf(_initialLocale);
}

void LanguageSelectorButton::Move(int step)
{
    const QList<LOCALE>& locales = LocaleUtil::SUPPORTED_LOCALES();
    if (locales.isEmpty())
        return;
    // The size is added before the modulo because a step back from 0 would otherwise go negative.
    // With three languages, position 0 and step -1 give (0 - 1 + 3) % 3 = 2, the last one.
    _currentTogglePos = int((_currentTogglePos + step + locales.size()) % locales.size());
    const LOCALE locale = locales[_currentTogglePos];
    // Reported before the toggle, while Texts::Language() still gives the language being left.
    AnalyticsInterface::OnChangeLanguage(Texts::Language(), LocaleUtil::GetSpreadsheetLanguageName(locale));
    Toggle(locale);
}

void LanguageSelectorButton::OnDestroy()
{
    // Compares the stored locale and not the number of steps, so going round the list back to the
    // starting language counts as no change.
    if (StoredLocale() != _initialLocale)
        if (Global::Controller* controller = Global::Controller::getInstance())
            controller->SettingsClosedWithNewLanguage();
}

void LanguageToggleButton::OnStart()
{
    const LOCALE stored = StoredLocale();
    _currentTogglePos = PositionOf(stored);
    ShowFlag(stored);
}

void LanguageToggleButton::Click()
{
    const QList<LOCALE>& locales = LocaleUtil::SUPPORTED_LOCALES();
    if (locales.isEmpty())
        return;
    _currentTogglePos = int((_currentTogglePos + 1) % locales.size());
    Toggle(locales[_currentTogglePos]);
    ShowFlag(locales[_currentTogglePos]);
}

void LanguageToggleButton::ShowFlag(LOCALE locale)
{
    // A locale without a picture of its own here keeps the flag already shown, which at the start
    // is the default from the header.
    const QString flag = locale == LOCALE::en_GB ? "ui/flag_uk"
                         : locale == LOCALE::sv  ? "ui/flag_se"
                         : locale == LOCALE::de  ? "ui/flag_de"
                                                 : _flag;
    if (flag != _flag) {
        _flag = flag;
        emit flagChanged();
    }
}

void FirstLanguageSelectController::OnCreate()
{
    // The choice is the whole scene: nothing is loading behind it.
    if (SpinnerCanvasScript* spinner = SpinnerCanvasScript::Instance())
        spinner->HideSpinner();
    if (_languageSelectPanel)
        _languageSelectPanel->setVisible(true);
}

void FirstLanguageSelectController::DoneClick()
{
    const auto data = UserStateUtil::Data();
    data->SelectedLanguageFirstTime = true;
    // Written before the tutorial setting is looked at, so the choice is kept whichever way the
    // method goes on.
    UserStateUtil::WriteDataToDisk(data);
    const auto settings = Economy::ProgressionManager::Instance()->Settings();
    if (settings && settings->SkipGameTutorialSequence) {
        data->CompletedGameTutorial = true;
        data->LastUpdateNotesSeen = WhatsNewPopup::Settings().UpdateNotesID;
        UserStateUtil::WriteDataToDisk(data);
        Corvane* backend = Corvane::Existing();
        UserMethods* user = backend ? backend->Get<UserMethods>() : nullptr;
        // Going straight to the main scene needs a live backend, a player with a username and no
        // tutorial reset under way. If one of these is lacking, control falls through to the
        // tutorial below.
        if (user && user->CorePlayerData().HasUsername() && !data->ResettingTutorial) {
            Scenes::Load("Default");
            return;
        }
    }
    if (TutorialManager* tutorials = TutorialManager::getInstance())
        tutorials->StartGameTutorial();
}
