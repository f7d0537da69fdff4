import QtQuick
import Lettaro

// The profile picker: a picture from the carousel or an own photo, or a name typed or spun on two reels; after the
// first change away from the guest name, the reward for it.
ProfileAvatarNamePickerPopup {
    id: root

    anchors.fill: parent
    avatarPickerBannerPrefab: bannerTemplate
    avatarScrollSnap: carousel
    avatarSpawnRoot: carousel
    selectedAvatarImage: selected
    finalizeDescText: finalizeText
    usernameInput: nameField
    title: banner.title
    nameGeneratorLeft: leftReel
    nameGeneratorRight: rightReel
    leftNameIndicationAnimation: leftIndicator
    rightNameIndicationAnimation: rightIndicator
    invalidCustomNameInputText: invalidName
    exitButton: frame
    useNameButton: useRandomName
    useNameButtonNonAnim: useTypedName
    pickYourNameButton: pickYourName
    editNameButton: editName
    okNameButtonObject: okName
    useAvatarButton: useAvatar
    takePhotoButton: takePhoto
    choosePhotoButton: choosePhoto
    claimRewardButton: claimReward
    inputFieldBlockerButton: inputFieldBlocker
    pickRandomNameButton: pickRandomName

    Component {
        id: bannerTemplate

        AvatarPickerBannerItem {}
    }

    PopupFrame {
        id: frame

        onCloseClicked: root.Button_ExitPopup()

        Column {
            width: parent.width
            spacing: 24

            PopupBanner {
                id: banner

                titleKey: "profile_create_title_avatar"
            }

            AvatarFace {
                id: selected

                objectName: "selectedAvatar"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 180
                height: 180
            }

            // The avatar panel.
            Column {
                id: avatarPanel

                visible: false
                width: parent.width
                spacing: 24

                BannerCarousel {
                    id: carousel

                    width: parent.width
                    height: 260
                }

                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 20

                    SecondaryButton {
                        id: takePhoto

                        objectName: "takePhoto"
                        width: 270
                        fontSize: Theme.text
                        textKey: "profile_take_photo"
                    }

                    SecondaryButton {
                        id: choosePhoto

                        objectName: "choosePhoto"
                        width: 270
                        fontSize: Theme.text
                        textKey: "profile_choose_photo"
                    }
                }

                PrimaryButton {
                    id: useAvatar

                    objectName: "useAvatar"
                    width: parent.width
                    textKey: "profile_use_avatar"
                }
            }

            // The name panels.
            Column {
                id: namePanel

                visible: false
                width: parent.width
                spacing: 24

                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 20

                    Button {
                        id: pickYourName

                        objectName: "pickYourName"
                        width: 270
                        color: typedPanel.visible ? Theme.violet : Theme.sunk
                        textColor: typedPanel.visible ? Theme.onDark : Theme.ink
                        fontSize: Theme.text
                        textKey: "profile_type_name"
                    }

                    Button {
                        id: pickRandomName

                        objectName: "pickRandomName"
                        width: 270
                        color: randomPanel.visible ? Theme.violet : Theme.sunk
                        textColor: randomPanel.visible ? Theme.onDark : Theme.ink
                        fontSize: Theme.text
                        textKey: "profile_random_name"
                    }
                }

                Column {
                    id: typedPanel

                    visible: false
                    width: parent.width
                    spacing: 20

                    Item {
                        width: parent.width
                        height: nameField.height

                        InputField {
                            id: nameField

                            function activate() {
                                input.forceActiveFocus()
                            }

                            objectName: "nameField"
                            width: parent.width - 110
                            placeholderKey: "profile_name_placeholder"
                            maximumLength: 20
                            onTextChanged: root.ValidateUsername(text)
                            input.onEditingFinished: root.OnUsernameEndEdit(text)
                        }

                        // Covers the input until the player taps it, so that no keyboard opens by chance.
                        PointerArea {
                            id: inputFieldBlocker

                            objectName: "nameFieldBlocker"
                            width: nameField.width
                            height: nameField.height
                        }

                        IconButton {
                            id: editName

                            objectName: "editTypedName"
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            icon: "✏️"
                            onClicked: root.Button_EditName()
                        }

                        IconButton {
                            id: okName

                            objectName: "okName"
                            visible: false
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            color: Theme.go
                            icon: "✔️"
                            onClicked: nameField.input.focus = false
                        }
                    }

                    BodyLabel {
                        id: invalidName

                        visible: false
                        width: parent.width
                        color: Theme.danger
                        textKey: "profile_name_invalid"
                    }

                    PrimaryButton {
                        id: useTypedName

                        objectName: "useTypedName"
                        visible: false
                        width: parent.width
                        textKey: "profile_use_name"
                        onClicked: root.Button_UseName()
                    }
                }

                Column {
                    id: randomPanel

                    visible: false
                    width: parent.width
                    spacing: 12

                    Row {
                        anchors.horizontalCenter: parent.horizontalCenter
                        spacing: 20

                        Column {
                            spacing: 8

                            Node {
                                id: leftIndicator

                                width: leftReel.width
                                height: 10

                                Rectangle {
                                    id: leftFill

                                    width: 0
                                    height: parent.height
                                    radius: 5
                                    color: Theme.go
                                }

                                Clip {
                                    name: "IndicatorFill"
                                    NumberAnimation { target: leftFill; property: "width"; to: leftIndicator.width; duration: Theme.ease }
                                }

                                Clip {
                                    name: "IndicatorUnfill"
                                    NumberAnimation { target: leftFill; property: "width"; to: 0; duration: Theme.ease }
                                }
                            }

                            NameReel {
                                id: leftReel

                                reelName: "leftReel"
                            }
                        }

                        Column {
                            spacing: 8

                            Node {
                                id: rightIndicator

                                width: rightReel.width
                                height: 10

                                Rectangle {
                                    id: rightFill

                                    width: 0
                                    height: parent.height
                                    radius: 5
                                    color: Theme.go
                                }

                                Clip {
                                    name: "IndicatorFill"
                                    NumberAnimation { target: rightFill; property: "width"; to: rightIndicator.width; duration: Theme.ease }
                                }

                                Clip {
                                    name: "IndicatorUnfill"
                                    NumberAnimation { target: rightFill; property: "width"; to: 0; duration: Theme.ease }
                                }
                            }

                            NameReel {
                                id: rightReel

                                reelName: "rightReel"
                            }
                        }
                    }

                    PrimaryButton {
                        id: useRandomName

                        objectName: "useRandomName"
                        width: parent.width
                        textKey: "profile_use_name"
                        onClicked: root.Button_UseName()
                    }
                }
            }

            // The finalize panel.
            Column {
                id: finalizePanel

                visible: false
                width: parent.width
                spacing: 28

                BodyLabel {
                    id: finalizeText

                    objectName: "finalizeText"
                    width: parent.width
                    textFormat: Text.PlainText
                }

                PrimaryButton {
                    id: claimReward

                    objectName: "claimReward"
                    width: parent.width
                    textKey: "profile_claim_reward"
                }
            }
        }
    }

    Clip {
        name: "AppearAvatarMenu"
        PropertyAction { target: avatarPanel; property: "visible"; value: true }
        FadeIn { target: avatarPanel }
    }

    Clip {
        name: "AppearNameMenu"
        PropertyAction { target: namePanel; property: "visible"; value: true }
        PropertyAction { target: typedPanel; property: "visible"; value: true }
        FadeIn { target: namePanel }
        ScriptAction { script: root.KeyFrame("OnUsernamePickerAppear") }
    }

    Clip {
        name: "AppearNameMenuRandom"
        PropertyAction { target: namePanel; property: "visible"; value: true }
        PropertyAction { target: randomPanel; property: "visible"; value: true }
        FadeIn { target: namePanel }
        ScriptAction { script: root.KeyFrame("OnUsernamePickerAppear") }
    }

    Clip {
        name: "SwitchToNamePicker"
        PropertyAction { target: randomPanel; property: "visible"; value: false }
        PropertyAction { target: typedPanel; property: "visible"; value: true }
        FadeIn { target: typedPanel }
        ScriptAction { script: root.KeyFrame("PickYourNamePanelShown") }
    }

    Clip {
        name: "SwitchToRandomName"
        PropertyAction { target: typedPanel; property: "visible"; value: false }
        PropertyAction { target: randomPanel; property: "visible"; value: true }
        FadeIn { target: randomPanel }
        ScriptAction { script: root.KeyFrame("OnSwitchedToRandomNamePanel") }
    }

    Clip {
        name: "SwitchToRandomNameSpin"
        PropertyAction { target: typedPanel; property: "visible"; value: false }
        PropertyAction { target: randomPanel; property: "visible"; value: true }
        FadeIn { target: randomPanel }
        ScriptAction { script: root.KeyFrame("OnSwitchedToRandomNamePanel") }
    }

    Clip {
        name: "SwitchToFinalizePanel"
        PropertyAction { target: namePanel; property: "visible"; value: false }
        PropertyAction { target: finalizePanel; property: "visible"; value: true }
        FadeIn { target: finalizePanel }
    }
}
