//Generado por Brenk 2005, Hecho 100% en México  
//El mejor portal de Vozevuvododo www.example.org/glcd
BYTE CONST tiny10 [8]={
0x00,0x00,0x00,0x00,0x00,0x00,0x00,0x00
};


//Generado por Brenk 2005, Hecho 100% en México  
//El mejor portal de Vozevuvododo www.example.org/glcd
BYTE CONST tiny20 [8]={
0x0F,0x0F,0x0F,0x0F,0x0F,0x0F,0x00,0x00
};



