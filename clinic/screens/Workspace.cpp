#include "clinic/screens/Workspace.h"

#include "clinic/screens/SignIn.h"
#include "ui/LanguageManager.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace Clinic {

namespace {

QString Tr(const char* text)
{
    return QCoreApplication::translate("ClinicWorkspace", text);
}

void error(QWidget* parent, const QString& text)
{
    QMessageBox::warning(parent, Tr(QT_TRANSLATE_NOOP("ClinicWorkspace", "Clinic")), text);
}

void applyDirection(QWidget* widget)
{
    if (LanguageManager* languages = LanguageManager::instance())
        widget->setLayoutDirection(languages->isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
}

}

Workspace::Workspace(const QString& databasePath, QWidget* parent) : QDialog(parent), store(databasePath)
{
    setObjectName(QStringLiteral("clinicWorkspace"));
    setWindowTitle(Tr(QT_TRANSLATE_NOOP("ClinicWorkspace", "Biofeedback Clinic")));
    resize(1080, 720);
    applyDirection(this);

    if (!store.initialize()) {
        error(parent, store.error);
        return;
    }
    database = databasePath;
    enabled = true;
    if (!store.authenticated() && !authenticate(store, parent))
        return;
    ready = true;

    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    m_signedIn = new QLabel(this);
    m_signedIn->setObjectName(QStringLiteral("clinicSignedIn"));
    top->addWidget(m_signedIn);
    top->addStretch();
    auto* switchUser = new QPushButton(Tr(QT_TRANSLATE_NOOP("ClinicWorkspace", "Switch user")), this);
    switchUser->setObjectName(QStringLiteral("clinicSwitchUser"));
    top->addWidget(switchUser);
    auto* openTraining = new QPushButton(Tr(QT_TRANSLATE_NOOP("ClinicWorkspace", "Open training workspace")), this);
    openTraining->setObjectName(QStringLiteral("clinicOpenTraining"));
    top->addWidget(openTraining);
    layout->addLayout(top);

    auto* staff = new QHBoxLayout;
    m_newTherapist = new QPushButton(Tr(QT_TRANSLATE_NOOP("ClinicWorkspace", "New therapist")), this);
    m_newTherapist->setObjectName(QStringLiteral("clinicNewTherapist"));
    staff->addWidget(m_newTherapist);
    staff->addStretch();
    layout->addLayout(staff);
    layout->addStretch();

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    layout->addWidget(buttons);

    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(openTraining, &QPushButton::clicked, this, [this] {
        if (store.authenticated())
            done(QDialog::Accepted);
    });
    connect(switchUser, &QPushButton::clicked, this, [this] {
        store.logout();
        if (authenticate(store, this))
            reload();
        else
            done(QDialog::Rejected);
    });
    connect(m_newTherapist, &QPushButton::clicked, this, [this] { editStaff(Row()); });
    reload();
}

Workspace::~Workspace() = default;

void Workspace::reload()
{
    if (!store.authenticated()) {
        reject();
        return;
    }
    m_signedIn->setText(Tr(QT_TRANSLATE_NOOP("ClinicWorkspace", "Signed in: %1")).arg(identity.name));
    m_newTherapist->setVisible(identity.admin());
}

void Workspace::editStaff(const Row& row)
{
    if (!identity.admin())
        return;
    QDialog dialog(this);
    dialog.setObjectName(QStringLiteral("clinicStaffEditor"));
    applyDirection(&dialog);
    dialog.setWindowTitle(row.isEmpty() ? Tr(QT_TRANSLATE_NOOP("ClinicWorkspace", "New therapist"))
                                        : Tr(QT_TRANSLATE_NOOP("ClinicWorkspace", "Edit therapist")));
    auto* layout = new QVBoxLayout(&dialog);
    auto* form = new QFormLayout;
    auto* name = new QLineEdit(row.value(QStringLiteral("name")).toString(), &dialog);
    name->setObjectName(QStringLiteral("clinicStaffName"));
    form->addRow(Tr(QT_TRANSLATE_NOOP("ClinicWorkspace", "Name")), name);
    auto* login = new QLineEdit(row.value(QStringLiteral("login")).toString(), &dialog);
    login->setObjectName(QStringLiteral("clinicStaffLogin"));
    form->addRow(Tr(QT_TRANSLATE_NOOP("ClinicWorkspace", "Username")), login);
    auto* password = new QLineEdit(&dialog);
    password->setObjectName(QStringLiteral("clinicStaffPassword"));
    password->setEchoMode(QLineEdit::Password);
    password->setPlaceholderText(Tr(QT_TRANSLATE_NOOP("ClinicWorkspace", "Leave empty to keep the existing password")));
    form->addRow(Tr(QT_TRANSLATE_NOOP("ClinicWorkspace", "Password")), password);
    passwordVisibility(form, &dialog, {password});
    auto* contact = new QLineEdit(row.value(QStringLiteral("contact")).toString(), &dialog);
    contact->setObjectName(QStringLiteral("clinicStaffContact"));
    form->addRow(Tr(QT_TRANSLATE_NOOP("ClinicWorkspace", "Contact details")), contact);
    auto* specialty = new QLineEdit(row.value(QStringLiteral("specialty")).toString(), &dialog);
    specialty->setObjectName(QStringLiteral("clinicStaffSpecialty"));
    form->addRow(Tr(QT_TRANSLATE_NOOP("ClinicWorkspace", "Specialty")), specialty);
    auto* role = new QComboBox(&dialog);
    role->setObjectName(QStringLiteral("clinicStaffRole"));
    role->addItem(Tr(QT_TRANSLATE_NOOP("ClinicWorkspace", "Therapist")), QStringLiteral("therapist"));
    role->addItem(Tr(QT_TRANSLATE_NOOP("ClinicWorkspace", "Administrator")), QStringLiteral("admin"));
    role->setCurrentIndex(row.value(QStringLiteral("role")).toString() == QLatin1String("admin") ? 1 : 0);
    form->addRow(Tr(QT_TRANSLATE_NOOP("ClinicWorkspace", "Role")), role);
    auto* active = new QCheckBox(Tr(QT_TRANSLATE_NOOP("ClinicWorkspace", "Active")), &dialog);
    active->setObjectName(QStringLiteral("clinicStaffActive"));
    active->setChecked(row.isEmpty() || row.value(QStringLiteral("active")).toInt() != 0);
    form->addRow(active);
    layout->addLayout(form);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Save | QDialogButtonBox::Cancel, &dialog);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    connect(buttons, &QDialogButtonBox::accepted, &dialog, [&] {
        if (store.saveTherapist(row.value(QStringLiteral("id")).toInt(), name->text(), login->text(), password->text(),
                                contact->text(), specialty->text(), role->currentData().toString(), active->isChecked())) {
            password->clear();
            dialog.accept();
        } else {
            error(&dialog, store.error);
        }
    });
    dialog.exec();
    password->clear();
    reload();
}

}
