import QtQuick
import Lettaro

// The settings screen: the switches, the help buttons, the ad-free time left, the links to the terms, the privacy
// notice and the support page, and the version line.
SettingsSlideScript {
    id: root

    objectName: "SettingsSlide"
    width: 750
    height: 1334
    soundOn: soundOnText
    soundOff: soundOffText
    challengesRoot: challengesRow
    challengesOn: challengesOnText
    challengesOff: challengesOffText
    chatRoot: chatRow
    chatOn: chatOnText
    chatOff: chatOffText
    chatDisabled: chatDisabledText
    chatToggleButton: chatRow.toggleItem
    chatTitleText: chatRow.titleItem
    chatDescriptionText: chatRow.descriptionItem
    toggleTitleColor: Theme.ink
    toggleTitleColorFaded: Theme.inkSoft
    toggleDescColor: Theme.inkSoft
    toggleDescColorFaded: Qt.rgba(Theme.inkSoft.r, Theme.inkSoft.g, Theme.inkSoft.b, 0.5)
    helpCentreButton: helpCentre
    privacyControlsButton: privacyControls
    deviceSyncButton: deviceSync
    versionText: version
    adFreeObj: adFree
    adFreeTimeLeftText: adFreeTime

    SlideFrame {
        titleKey: "settings_title"
        onSwiped: (movement) => root.OnBeginDrag(movement)

        Column {
            anchors.fill: parent
            anchors.margins: 40
            anchors.topMargin: 20
            spacing: 28

            Panel {
                width: parent.width
                height: switches.height + 48

                Column {
                    id: switches

                    x: 32
                    y: 24
                    width: parent.width - 64
                    spacing: 24

                    SettingsRow {
                        titleKey: "settings_sound_title"
                        descriptionKey: "settings_sound_description"
                        switchName: "soundToggle"
                        checked: soundOnText.visible
                        onToggled: root.SoundToggleClick()

                        Label { id: soundOnText; anchors.right: parent.right; textKey: "settings_on"; color: Theme.go }
                        Label { id: soundOffText; anchors.right: parent.right; textKey: "settings_off"; color: Theme.inkSoft }
                    }

                    SettingsRow {
                        id: challengesRow

                        titleKey: "settings_challenges_title"
                        descriptionKey: "settings_challenges_description"
                        switchName: "challengesToggle"
                        checked: challengesOnText.visible
                        onToggled: root.ChallengesToggleClick()

                        Label { id: challengesOnText; anchors.right: parent.right; textKey: "settings_on"; color: Theme.go }
                        Label { id: challengesOffText; anchors.right: parent.right; textKey: "settings_off"; color: Theme.inkSoft }
                    }

                    SettingsRow {
                        id: chatRow

                        titleKey: "settings_chat_title"
                        descriptionKey: "chat_setting_description"
                        switchName: "chatToggle"
                        checked: chatOnText.visible
                        onToggled: root.ChatToggleClick()

                        Label { id: chatOnText; anchors.right: parent.right; textKey: "settings_on"; color: Theme.go }
                        Label { id: chatOffText; anchors.right: parent.right; textKey: "settings_off"; color: Theme.inkSoft }
                        Label { id: chatDisabledText; anchors.right: parent.right; textKey: "settings_locked"; color: Theme.inkSoft }
                    }
                }
            }

            LanguageSelector {
                anchors.horizontalCenter: parent.horizontalCenter
            }

            PrimaryButton {
                id: helpCentre

                objectName: "helpCentre"
                width: parent.width
                textKey: "settings_help_centre"
            }

            SecondaryButton {
                id: privacyControls

                objectName: "privacyControls"
                width: parent.width
                textKey: "settings_privacy_controls"
            }

            SecondaryButton {
                id: deviceSync

                objectName: "deviceSync"
                width: parent.width
                textKey: "settings_link_device"
            }

            Veil {
                id: adFree

                objectName: "adFree"
                width: parent.width
                height: 120
                visible: false

                Column {
                    anchors.centerIn: parent
                    spacing: 8

                    Label {
                        anchors.horizontalCenter: parent.horizontalCenter
                        textKey: "settings_ad_free_title"
                        color: Theme.onDark
                    }

                    Label {
                        id: adFreeTime

                        objectName: "adFreeTime"
                        anchors.horizontalCenter: parent.horizontalCenter
                        color: Theme.onDark
                        font.pixelSize: Theme.textLarge
                    }
                }
            }
        }

        // The texts that ship with the game, read in the help centre's reader.
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: version.top
            anchors.bottomMargin: 20
            spacing: 36

            Repeater {
                model: [{"name": "settingsTerms", "key": "settings_terms", "page": "page:terms"},
                        {"name": "settingsPrivacy", "key": "settings_privacy", "page": "page:privacy"},
                        {"name": "settingsSupport", "key": "settings_support", "page": "page:support"}]

                Label {
                    required property var modelData

                    objectName: modelData.name
                    textKey: modelData.key
                    color: Theme.onDark
                    font.pixelSize: Theme.textSmall + 2
                    font.underline: true
                    opacity: linkArea.pressed ? 0.6 : 1

                    PointerArea {
                        id: linkArea

                        anchors.fill: parent
                        anchors.margins: -12
                        onTapped: {
                            Engine.playSound("ButtonClick")
                            root.OpenPage(parent.modelData.page)
                        }
                    }
                }
            }
        }

        Label {
            id: version

            objectName: "settingsVersion"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 40
            width: parent.width - 80
            horizontalAlignment: Text.AlignHCenter
            color: Theme.onDarkSoft
            font.pixelSize: Theme.textSmall
        }
    }
}
