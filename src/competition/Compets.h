#pragma once
// The season's competitions.

#include "document/Flux.h"
#include "document/ModifiedClass.h"

class TCompets : public TModifiedClass {
public:
    int NbCompets() const { return 0; }
    void Vider() { SetModified(false); }
    void Lire(TReader &reader);
    void Ecrire(TWriter &writer);
};
