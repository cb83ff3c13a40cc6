#include "competition/Compets.h"

namespace {
constexpr int VersionCompets = 1;
}

void TCompets::Lire(TReader &reader)
{
    reader.ReadInteger();
    reader.ReadListBegin();
    reader.ReadListEnd();
    SetModified(false);
}

void TCompets::Ecrire(TWriter &writer)
{
    writer.WriteInteger(VersionCompets);
    writer.WriteListBegin();
    writer.WriteListEnd();
    FinEcriture(writer);
}
