#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    // Screens are real widgets without a display: discovery, CTest and runs by hand alike.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("ZelkraTests"));
    QApplication::setApplicationName(QStringLiteral("SOLVANTA"));
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
