
*	Talvenor (c) 2026 Talvenor developers Version 1.0	 Brennholt Software Corp  (no telephone line)
*	(no postal address)
*	PLAIN VANILLA DBASE III PLUS VERSION 1.1
*	VERSION AVAILABLE FOR CLIPPER(R) 

*	Program Name :		STOCK.PRG
*	Author       :____________________________________
*	Date         :____________________________________
*	CopyRight (C):____________________________________
*	Project      :____________________________________
*	Comment      :____________________________________
*	Comment      :____________________________________
*	Comment      :____________________________________
*	Co-Pilot     :		Morven A. Tisk


	*******************************************************

PROCEDURE STOC_START		&&	Start of Program

	SET DELETED  ON
	SET SAFETY   OFF
	SET EXACT    OFF
	SET TALK     OFF
	SET BELL     OFF
	SET EXCLUSIVE ON
	SET CENTURY  ON
	SET EOL      CHR(13) + CHR(10)
	SET(_SET_TRIMFILENAME, .T.)
	SET SCOREBOARD OFF
	SETCANCEL(.F.)		&&	Alt+C and Ctrl+Break do not end the program
	REQUEST HB_CODEPAGE_EN	&&	The code page of the table's text
	HB_CDPSELECT("EN")
	SET(_SET_DBCODEPAGE, "EN")
	RDDINFO(47, 5)		&&	RDDI_SETHEADER: the header written at each COMMIT
	RDDINFO(6, ".DBT")	&&	RDDI_MEMOEXT: the memo file's extension as on disk
	IF MAXROW() < 24 .OR. MAXCOL() < 79	&&	The form takes 80 columns and 25 rows
		OUTSTD("STOCK needs a screen of 80 columns and 25 rows;" + CHR(10) + "this one has " + ;
			LTRIM(STR(MAXCOL() + 1)) + " columns and " + LTRIM(STR(MAXROW() + 1)) + " rows." + CHR(10))
		ERRORLEVEL(1)
		QUIT
	ENDIF
	DEFAULT_ERRORS = ERRORBLOCK({|E| ERROR_STOP(E)})	&&	A run-time error: a message, the end
	ERRORLEVEL(1)		&&	An end before the table is open: status 1
	KEY_LINE = ""
	HB_GTINFO(60, {|K| KEY_FILTER(K)})	&&	HB_GTI_INKEYFILTER: no character the code page cannot hold
	DONE_COUNT = 0		&&	The count of a long piece of work
	DONE_OF = 0
	DONE_STOPPED = .F.
	
*	Declare Program Variables at top Level for Global Visibility

	OK = .T.		&&	Global Confirm Variable
	MAIN_SEL = " "		&&	Global Menu Variable
	STOC_AFLAG = .F.	&&	Add Flag
	STOC_DFLAG = .F.	&&	Delete Flag

	STOCK_1 = SPACE(0)	&&	Variable for Field 1  DESCRIPT
	STOCK_2 = SPACE(0)	&&	Variable for Field 2  MAKER
	STOCK_3 = SPACE(0)	&&	Variable for Field 3  MODEL
	STOCK_4 = SPACE(0)	&&	Variable for Field 4  SERIAL
	STOCK_5 = DATE()	&&	Variable for Field 5  BOUGHT
	STOCK_6 = 0000000.00	&&	Variable for Field 6  PRICE
	STOCK_7 = 0000	&&	Variable for Field 7  QTY
	STOCK_8 = 0000	&&	Variable for Field 8  MINQTY
	STOCK_9 = SPACE(0)	&&	Variable for Field 9  LOCATION
	STOCK_10 = SPACE(0)	&&	Variable for Field 10 SHELF
	STOCK_11 = 0000.000	&&	Variable for Field 11 WEIGHT
	STOCK_12 = .T.  	&&	Variable for Field 12 FRAGILE
	STOCK_13 = .T.  	&&	Variable for Field 13 INSURED
	STOCK_14 = SPACE(0)	&&	Variable for Field 14 NOTES
	STOCK_15 = SPACE(0)	&&	Variable for Field 15 SUPPLIER
	STOCK_16 = SPACE(0)	&&	Variable for Field 16 CONTACT
	STOCK_17 = SPACE(0)	&&	Variable for Field 17 PHONE
	STOCK_18 = DATE()	&&	Variable for Field 18 LASTCOUNT
	STOCK_19 = SPACE(0)	&&	Variable for Field 19 COUNTEDBY
	STOCK_20 = 000000000.00	&&	Variable for Field 20 VALUE
	STOCK_21 = SPACE(0)	&&	Variable for Field 21 PARTNO

*	Programmer area SELECT
	SELECT 1
	TABLE_BYTE = VERSION_BYTE("STOCK.DBF", "")	&&	The table's version byte, which Harbour's own replaces
	DO STOC_FILE		&&	Open dbf and indexes
	DO STOC_MAIN		&&	Program Main Body
	SELECT STOCK
	DO STOC_PACK		&&	Check for Deleted Records
	USE			&&	Close the Database File
	VERSION_BYTE("STOCK.DBF", TABLE_BYTE)	&&	Put back where it was replaced
	CLOSE PROCEDURE		&&	Logical End of Module.



	*******************************************************

PROCEDURE STOC_MAIN		&&	 Main Body
	
	CLEAR
	DO STOC_SCRN		&&	Display to Screen
	STOC_DONE = .F.		&&	Local Flag variable
	DO WHILE .NOT. STOC_DONE
		DISPBEGIN()		&&	The form drawn in one piece
		DO STOC_VIN	&&	Swap Var IN from dbf
		DO STOC_GET	&&	See Next Line
		CLEAR GETS	&&	Display data inverse on screen

		MENU_OPTION = "| Quit | Add | Edit | Delete | Seek | Top "
		MENU_OPTION = MENU_OPTION + "| Next | Back | Last | Util | Memo "
		MENU_SEL = "QAEDSTNBLUM"
		DISPEND()

		DO MENU_BAR WITH MENU_OPTION , MENU_SEL

		DO CASE

			CASE MENU_SEL = "Q"
				STOC_DONE = .T.
				LOOP

			CASE MENU_SEL = "A"
				DO STOC_ADD

			CASE MENU_SEL = "E"
				DO STOC_EDIT

			CASE MENU_SEL = "D"
				DO STOC_DEL

			CASE MENU_SEL = "T"
				DO TOP

			CASE MENU_SEL = "N"
				DO NEXT

			CASE MENU_SEL = "B"
				DO BACK

			CASE MENU_SEL = "L"
				DO BOTTOM

			CASE MENU_SEL = "S"
				DO STOC_SEEK

			CASE MENU_SEL = "U"
				DO STOC_UTIL

			CASE MENU_SEL = "M"
				DO STOC_MEMO

		ENDCASE
	ENDDO
	

	*******************************************************

PROCEDURE STOC_FILE		&& check files exist

	IF .NOT. FILE ("STOCK.DBF")
		DO PAUSE WITH "Warning The DBF File is MISSING "
		DO CONFIRM WITH "Create New Database Shell " 
		IF OK
			DO STOC_CREA
		ELSE
			DO PAUSE WITH "Press Return to Quit"
			QUIT
		ENDIF
	ENDIF
	
	IF .NOT. FILE ("STOCK.DBT")
		DO PAUSE WITH "Warning MEMO File is MISSING "
		DO PAUSE WITH "Press Return to Quit"
		QUIT
	ENDIF
	
	BEGIN SEQUENCE WITH {|E| BREAK(E)}	&&	A file that cannot be opened: a message, the end
	USE STOCK.DBF
	IF .NOT. FILE ("STOCK.NTX")
		DO STOC_NDX
	ENDIF
	
	SET INDEX TO STOCK.NTX
	IF ORDNUMBER("EN") == 0	&&	Built under another code page: built anew
		SET INDEX TO
		FERASE("STOCK.NTX")
		DO STOC_NDX
		SET INDEX TO STOCK.NTX
	ENDIF
	RECOVER USING OPEN_ERR
		DO PAUSE WITH OPEN_PROBLEM(OPEN_ERR)
		ERRORLEVEL(1)
		QUIT
	END SEQUENCE
	ERRORLEVEL(0)		&&	The table open: a Quit ends with status 0
	

	*******************************************************

PROCEDURE STOC_CREA		&& create dbf

*	The table as it was, without its records: the header Talvenor read
	NEW_HEADER = ""
	NEW_HEADER = NEW_HEADER + "0358060F00000000C10208010000000000000000000000000000000000000000"
	NEW_HEADER = NEW_HEADER + "4445534352495054000000430000000028000000000000000000000000000000"
	NEW_HEADER = NEW_HEADER + "4D414B4552000000000000430000000019000000000000000000000000000000"
	NEW_HEADER = NEW_HEADER + "4D4F44454C00000000000043000000000F000000000000000000000000000000"
	NEW_HEADER = NEW_HEADER + "53455249414C0000000000430000000014000000000000000000000000000000"
	NEW_HEADER = NEW_HEADER + "424F554748540000000000440000000008000000000000000000000000000000"
	NEW_HEADER = NEW_HEADER + "50524943450000000000004E0000000009020000000000000000000000000000"
	NEW_HEADER = NEW_HEADER + "51545900000000000000004E0000000004000000000000000000000000000000"
	NEW_HEADER = NEW_HEADER + "4D494E51545900000000004E0000000004000000000000000000000000000000"
	NEW_HEADER = NEW_HEADER + "4C4F434154494F4E00000043000000000A000000000000000000000000000000"
	NEW_HEADER = NEW_HEADER + "5348454C46000000000000430000000003000000000000000000000000000000"
	NEW_HEADER = NEW_HEADER + "57454947485400000000004E0000000007030000000000000000000000000000"
	NEW_HEADER = NEW_HEADER + "46524147494C45000000004C0000000001000000000000000000000000000000"
	NEW_HEADER = NEW_HEADER + "494E5355524544000000004C0000000001000000000000000000000000000000"
	NEW_HEADER = NEW_HEADER + "4E4F5445530000000000004D000000000A000000000000000000000000000000"
	NEW_HEADER = NEW_HEADER + "535550504C49455200000043000000001E000000000000000000000000000000"
	NEW_HEADER = NEW_HEADER + "434F4E544143540000000043000000001E000000000000000000000000000000"
	NEW_HEADER = NEW_HEADER + "50484F4E4500000000000043000000000E000000000000000000000000000000"
	NEW_HEADER = NEW_HEADER + "4C415354434F554E540000440000000008000000000000000000000000000000"
	NEW_HEADER = NEW_HEADER + "434F554E54454442590000430000000003000000000000000000000000000000"
	NEW_HEADER = NEW_HEADER + "56414C55450000000000004E000000000B020000000000000000000000000000"
	NEW_HEADER = NEW_HEADER + "504152544E4F000000000043000000000A000000000000000000000000000000"
	NEW_HEADER = NEW_HEADER + "0D"
	NEW_FILE = HB_VFOPEN("STOCK.DBT", 0x0100 + 0x0400 + 2)	&&	FO_CREAT + FO_EXCL + FO_READWRITE
	IF NEW_FILE == NIL
		DO PAUSE WITH "STOCK.DBT is there already, or cannot be made: it is kept as it is"
		QUIT
	ENDIF
	HB_VFWRITE(NEW_FILE, HB_HEXTOSTR("01000000") + REPLICATE(CHR(0), 508))
	HB_VFCLOSE(NEW_FILE)
	NEW_FILE = HB_VFOPEN("STOCK.DBF", 0x0100 + 0x0400 + 2)	&&	FO_CREAT + FO_EXCL + FO_READWRITE
	IF NEW_FILE == NIL
		DO PAUSE WITH "STOCK.DBF cannot be made here"
		FERASE("STOCK.DBT")
		QUIT
	ENDIF
	HB_VFWRITE(NEW_FILE, HB_HEXTOSTR(NEW_HEADER) + CHR(26))
	HB_VFCLOSE(NEW_FILE)

	*******************************************************

PROCEDURE STOC_NDX		&& Re-Index routine

	@ 24,00 CLEAR
	@ 24,35 SAY "RE-INDEXING"
	INDEX ON STOCK->PARTNO TAG EN TO STOCK.NTX EVAL {|| DEVPOS(24, 35), DEVOUT(IIF(RECNO() + MAX(1, INT(LASTREC() / 100)) > LASTREC(), "RE-INDEXING: writing the index", "RE-INDEXING " + STR(MIN(100, RECNO() * 100 / MAX(LASTREC(), 1)), 3) + "%")), .T.} EVERY MAX(1, INT(LASTREC() / 100))
	@ 24,00 CLEAR

	*******************************************************

PROCEDURE STOC_PACK		&& Pack if Required

	IF STOC_DFLAG		&& Delete Flag
		@ 23,00 CLEAR
		@ 24,30 SAY "Packing Deleted Records"
		__DBPACK({|| PACK_DONE()}, PACK_BEGIN())	&&	PACK, showing how far it is
		@ 23,00 CLEAR
	ENDIF

	*******************************************************

PROCEDURE STOC_SCRN		&& Screen Shell

	DISPBEGIN()		&&	The form drawn in one piece
	CLEAR
	@ 01,00 TO 22,79 DOUBLE
	@ 00,05 SAY "<** STOCK **>"
	@  2, 1 SAY "DESCRIPT    :"
	@  3, 1 SAY "MAKER       :"
	@  4, 1 SAY "MODEL       :"
	@  5, 1 SAY "SERIAL      :"
	@  6, 1 SAY "BOUGHT      :"
	@  7, 1 SAY "PRICE       :"
	@  8, 1 SAY "QTY         :"
	@  9, 1 SAY "MINQTY      :"
	@ 10, 1 SAY "LOCATION    :"
	@ 11, 1 SAY "SHELF       :"
	@ 12, 1 SAY "WEIGHT      :"
	@ 13, 1 SAY "FRAGILE     :"
	@ 14, 1 SAY "INSURED     :"
	@ 15, 1 SAY "NOTES       :"
	@ 16, 1 SAY "SUPPLIER    :"
	@ 17, 1 SAY "CONTACT     :"
	@ 18, 1 SAY "PHONE       :"
	@ 19, 1 SAY "LASTCOUNT   :"
	@ 20, 1 SAY "COUNTEDBY   :"
	@ 21, 1 SAY "VALUE       :"
	@  2,40 SAY "PARTNO      :"
	DISPEND()

	*******************************************************

PROCEDURE STOC_ADD		&& Add New Record

	DO STOC_BLNK
	STOC_AFLAG = .T.	&&	Memo Fields wait for Edit
	DO STOC_GET
	READ
	STOC_AFLAG = .F.
	IF READKEY() = 12 .OR. READKEY() = 268	&&	Esc: the form left, nothing saved
		DO PAUSE WITH "Nothing was saved"
		RETURN
	ENDIF
	DO CONFIRM WITH "Confirm to Save New Record "
	IF OK
		APPEND BLANK
*		Request Locking on this Record
		IF .NOT. LOCK()
			DO PAUSE WITH "Appended Record is Locked"
		ELSE
			DO STOC_VOUT WITH .T.
			COMMIT
		ENDIF
	ENDIF

	*******************************************************

PROCEDURE STOC_EDIT		&& Edit Record

	IF EOF() .OR. DELETED() .OR. RECNO() > LASTREC()
		DO PAUSE WITH "No Record to Edit"
		RETURN
	ENDIF

*	Request Locking on this Record
	IF .NOT. LOCK()
		DO PAUSE WITH "Record is Locked by Other User"
		RETURN
	ENDIF

	DO STOC_VIN
	DO STOC_GET
	READ
	IF READKEY() = 12 .OR. READKEY() = 268	&&	Esc: the form left, nothing saved
		DO PAUSE WITH "Nothing was saved"
		RETURN
	ENDIF
	DO CONFIRM WITH "Confirm to Save Changes "
	IF OK
		DO STOC_VOUT
		COMMIT
	ENDIF

	*******************************************************

PROCEDURE STOC_DEL		&& Delete Record


	IF EOF() .OR. DELETED() .OR. RECNO() > LASTREC()
		DO PAUSE WITH "No Record to Delete"
		RETURN
	ENDIF

*	Request Locking on this Record
	IF .NOT. LOCK()
		DO PAUSE WITH "Record is Locked by Other User"
		RETURN
	ENDIF

	OK = .F.		&&	Delete only on a typed Y
	DO CONFIRM WITH "CONFIRM TO DELETE RECORD "
	IF OK
		DELETE
		COMMIT
		STOC_DFLAG = .T.	&&	Delete Flag
		DO BACK
	ENDIF

	*******************************************************

PROCEDURE STOC_SEEK		&& Index Find Routine
	DO STOC_BLNK
	DO STOC_GET		&&See Next Line
	CLEAR GETS		&&Display Blank Fields
	@  2,55 GET STOCK_21	&&Get Key Field
	READ
	ORG_RECORD = RECNO()
	SEEK STOCK_21
	IF .NOT. FOUND()
		DO PAUSE WITH "Exact Match NOT Found"
		GOTO ORG_RECORD
	ENDIF
	DO STOC_SCRN		&&	The form again, without the key's wider field
	

	*******************************************************

PROCEDURE STOC_UTIL		&& Utility routines

	UT_NAME = SPACE(13)
	UT_SAID = ""
	MENU_OPTION = "| MainMenu | Dos | Import | Export | SDFin "
	MENU_OPTION = MENU_OPTION + "| Outsdf | Word | Report | Label |"
	MENU_SEL = "MDIESOWRL"

	DO MENU_BAR WITH MENU_OPTION , MENU_SEL

	DO CASE

		CASE MENU_SEL = "M"
			* Do Nothing Exit

		CASE MENU_SEL = "D"

			Do SERVICE
			DO STOC_SCRN

		CASE MENU_SEL = "I"

			DO EXTN_NAME WITH UT_NAME
			DO CONFIRM WITH "CONFIRM TO APPEND FROM " + UT_NAME
			IF OK
				IF FILE(TRIM(UT_NAME)) .OR. FILE(TRIM(UT_NAME) + ".txt")
					WORK_BEGIN(0)
					APPEND FROM &UT_NAME DELIMITED REST WHILE RECORD_DONE()
					COMMIT
					UT_SAID = WORK_SAID("appended from " + TRIM(UT_NAME))
				ELSE
					DO PAUSE WITH "FILE " + TRIM(UT_NAME) + " NOT FOUND"
				ENDIF
			ENDIF

		CASE MENU_SEL = "E"

			DO EXTN_NAME WITH UT_NAME
			DO CONFIRM WITH "CONFIRM TO EXPORT TO " + UT_NAME
			IF OK
				WORK_BEGIN(LASTREC())
				COPY TO &UT_NAME DELIMITED REST WHILE RECORD_DONE()
				UT_SAID = WORK_SAID("written to " + TRIM(UT_NAME))
				GO TOP
			ENDIF

		CASE MENU_SEL = "S"

			DO EXTN_NAME WITH UT_NAME
			DO CONFIRM WITH "CONFIRM SDF APPEND FROM " + UT_NAME
			IF OK
				IF FILE(TRIM(UT_NAME)) .OR. FILE(TRIM(UT_NAME) + ".txt")
					WORK_BEGIN(0)
					APPEND FROM &UT_NAME SDF REST WHILE RECORD_DONE()
					COMMIT
					UT_SAID = WORK_SAID("appended from " + TRIM(UT_NAME))
				ELSE
					DO PAUSE WITH "FILE " + TRIM(UT_NAME) + " NOT FOUND"
				ENDIF
			ENDIF

		CASE MENU_SEL = "O"

			DO EXTN_NAME WITH UT_NAME
			DO CONFIRM WITH "CONFIRM SDF EXPORT TO " + UT_NAME
			IF OK
				WORK_BEGIN(LASTREC())
				COPY TO &UT_NAME SDF REST WHILE RECORD_DONE()
				UT_SAID = WORK_SAID("written to " + TRIM(UT_NAME))
				GO TOP
			ENDIF

		CASE MENU_SEL = "W"

			UT_NAME = SPACE(8)
			DO EXTN_NAME WITH UT_NAME
			DO CONFIRM WITH "CONFIRM WORD EXPORT TO " + UT_NAME
			IF OK
				UT_NAME = TRIM(UT_NAME) + IIF(LOWER(TRIM(UT_NAME)) == TRIM(UT_NAME), ".txt", ".TXT")
				WORK_BEGIN(LASTREC())
				COPY TO &UT_NAME DELIMITED REST WHILE RECORD_DONE()
				UT_NAME = LEFT(UT_NAME, LEN(UT_NAME) - 3) + IIF(RIGHT(UT_NAME, 3) == "txt", "dat", "DAT")
				SET ALTERNATE TO &UT_NAME
				SET CONSOLE OFF
				SET ALTERNATE ON
					?? TRIM("DESCRIPT    ") + ","
					?? TRIM("MAKER       ") + ","
					?? TRIM("MODEL       ") + ","
					?? TRIM("SERIAL      ") + ","
					?? TRIM("BOUGHT      ") + ","
					?? TRIM("PRICE       ") + ","
					?? TRIM("QTY         ") + ","
					?? TRIM("MINQTY      ") + ","
					?? TRIM("LOCATION    ") + ","
					?? TRIM("SHELF       ") + ","
					?? TRIM("WEIGHT      ") + ","
					?? TRIM("FRAGILE     ") + ","
					?? TRIM("INSURED     ") + ","
					?? TRIM("SUPPLIER    ") + ","
					?? TRIM("CONTACT     ") + ","
					?? TRIM("PHONE       ") + ","
					?? TRIM("LASTCOUNT   ") + ","
					?? TRIM("COUNTEDBY   ") + ","
					?? TRIM("VALUE       ") + ","
					?? TRIM("PARTNO      ")
				?? CHR(13) + CHR(10)	&&	The line's end, before the file's
				SET ALTERNATE OFF
				CLOSE ALTERNATE
				SET CONSOLE ON
				UT_SAID = WORK_SAID("written to " + LEFT(UT_NAME, LEN(UT_NAME) - 3) + IIF(RIGHT(UT_NAME, 3) == "dat", "txt", "TXT") + ", the field names to " + TRIM(UT_NAME))
				GO TOP
			ENDIF

		CASE MENU_SEL = "R"
			DO REPORTS WITH "STOCK.FRM"	&& Report.Frm
			GO TOP

		CASE MENU_SEL = "L"
			DO LABELS  WITH "STOCK.LBL"	&& Label.Lbl
			GO TOP

	ENDCASE
	IF .NOT. (UT_SAID == "")	&&	Said once the work is over and the table free again
		DO PAUSE WITH UT_SAID
	ENDIF
	MENU_SEL = " "
	RETURN


	*******************************************************

PROCEDURE STOC_GET		&& Keyboard to Variables

	@  2,15 GET STOCK_1	PICTURE "@S20"
	@  3,15 GET STOCK_2	PICTURE "@S20"
	@  4,15 GET STOCK_3	PICTURE "@S20"
	@  5,15 GET STOCK_4	PICTURE "@S20"
	@  6,15 GET STOCK_5	PICTURE "@D"
	@  7,15 GET STOCK_6	PICTURE "999999.99" VALID FITS(.NOT. "*" $ STR(STOCK_6, 9, 2), "PRICE")
	@  8,15 GET STOCK_7	PICTURE "9999" VALID FITS(.NOT. "*" $ STR(STOCK_7, 4, 0), "QTY")
	@  9,15 GET STOCK_8	PICTURE "9999" VALID FITS(.NOT. "*" $ STR(STOCK_8, 4, 0), "MINQTY")
	@ 10,15 GET STOCK_9	PICTURE "@S20"
	@ 11,15 GET STOCK_10	PICTURE "@S20"
	@ 12,15 GET STOCK_11	PICTURE "999.999" VALID FITS(.NOT. "*" $ STR(STOCK_11, 7, 3), "WEIGHT")
	@ 13,15 GET STOCK_12	PICTURE "@Y"
	@ 14,15 GET STOCK_13	PICTURE "@Y"
	@ 15,15 SAY PADR(IIF(STOC_AFLAG .OR. LEN(STOCK->NOTES) = 0, "(memo empty)", IIF(MEMO_BINARY(STOCK->NOTES), "(binary data)", MEMOLINE(STOCK->NOTES, 20, 1))), 20)
	@ 16,15 GET STOCK_15	PICTURE "@S20"
	@ 17,15 GET STOCK_16	PICTURE "@S20"
	@ 18,15 GET STOCK_17	PICTURE "@S20"
	@ 19,15 GET STOCK_18	PICTURE "@D"
	@ 20,15 GET STOCK_19	PICTURE "@S20"
	@ 21,15 GET STOCK_20	PICTURE "99999999.99" VALID FITS(.NOT. "*" $ STR(STOCK_20, 11, 2), "VALUE")
	@  2,55 GET STOCK_21	PICTURE "@S20"

	*******************************************************

PROCEDURE STOC_SAY		&& Variables to Screen

	@  2,15 SAY STOCK_1	PICTURE "@S20"
	@  3,15 SAY STOCK_2	PICTURE "@S20"
	@  4,15 SAY STOCK_3	PICTURE "@S20"
	@  5,15 SAY STOCK_4	PICTURE "@S20"
	@  6,15 SAY STOCK_5	PICTURE "@D"
	@  7,15 SAY STOCK_6	PICTURE "999999.99"
	@  8,15 SAY STOCK_7	PICTURE "9999"
	@  9,15 SAY STOCK_8	PICTURE "9999"
	@ 10,15 SAY STOCK_9	PICTURE "@S20"
	@ 11,15 SAY STOCK_10	PICTURE "@S20"
	@ 12,15 SAY STOCK_11	PICTURE "999.999"
	@ 13,15 SAY STOCK_12	PICTURE "@Y"
	@ 14,15 SAY STOCK_13	PICTURE "@Y"
*	@ 15,15 SAY STOCK->NOTES
	@ 16,15 SAY STOCK_15	PICTURE "@S20"
	@ 17,15 SAY STOCK_16	PICTURE "@S20"
	@ 18,15 SAY STOCK_17	PICTURE "@S20"
	@ 19,15 SAY STOCK_18	PICTURE "@D"
	@ 20,15 SAY STOCK_19	PICTURE "@S20"
	@ 21,15 SAY STOCK_20	PICTURE "99999999.99"
	@  2,55 SAY STOCK_21	PICTURE "@S20"

	*******************************************************

PROCEDURE STOC_BLNK		&& Blanks to Variables

	STOCK_1      =   SPACE(40)	&& Character Field
	STOCK_2      =   SPACE(25)	&& Character Field
	STOCK_3      =   SPACE(15)	&& Character Field
	STOCK_4      =   SPACE(20)	&& Character Field
	STOCK_5      =   DATE()		&& Date Field
	STOCK_6      =   0.00		&& Numeric Field
	STOCK_7      =   0		&& Numeric Field
	STOCK_8      =   0		&& Numeric Field
	STOCK_9      =   SPACE(10)	&& Character Field
	STOCK_10     =   SPACE(3 )	&& Character Field
	STOCK_11     =   0.000		&& Numeric Field
	STOCK_12     =   .T.		&& Logical Field
	STOCK_13     =   .T.		&& Logical Field
*	STOCK_14      			&& Memo Field are NOT Assigned
	STOCK_15     =   SPACE(30)	&& Character Field
	STOCK_16     =   SPACE(30)	&& Character Field
	STOCK_17     =   SPACE(14)	&& Character Field
	STOCK_18     =   DATE()		&& Date Field
	STOCK_19     =   SPACE(3 )	&& Character Field
	STOCK_20     =   0.00		&& Numeric Field
	STOCK_21     =   SPACE(10)	&& Character Field

	*******************************************************

PROCEDURE STOC_VIN		&& Variables IN from dbf
*				Memo Fields are Not effected

	STOCK_1      =   STOCK->DESCRIPT
	STOCK_2      =   STOCK->MAKER
	STOCK_3      =   STOCK->MODEL
	STOCK_4      =   STOCK->SERIAL
	STOCK_5      =   STOCK->BOUGHT
	STOCK_6      =   STOCK->PRICE
	STOCK_7      =   STOCK->QTY
	STOCK_8      =   STOCK->MINQTY
	STOCK_9      =   STOCK->LOCATION
	STOCK_10     =   STOCK->SHELF
	STOCK_11     =   STOCK->WEIGHT
	STOCK_12     =   STOCK->FRAGILE
	STOCK_13     =   STOCK->INSURED
	STOCK_15     =   STOCK->SUPPLIER
	STOCK_16     =   STOCK->CONTACT
	STOCK_17     =   STOCK->PHONE
	STOCK_18     =   STOCK->LASTCOUNT
	STOCK_19     =   STOCK->COUNTEDBY
	STOCK_20     =   STOCK->VALUE
	STOCK_21     =   STOCK->PARTNO

	*******************************************************

PROCEDURE STOC_VOUT		&& Variables OUT to dbf
PARAMETER NEW_RECORD		&&	.T.: every field written, else those changed
*				Memo Fields are Not effected

	IF NEW_RECORD == .T. .OR. .NOT. (STOCK_1 == STOCK->DESCRIPT)
		REPLACE STOCK->DESCRIPT    WITH STOCK_1
	ENDIF
	IF NEW_RECORD == .T. .OR. .NOT. (STOCK_2 == STOCK->MAKER)
		REPLACE STOCK->MAKER       WITH STOCK_2
	ENDIF
	IF NEW_RECORD == .T. .OR. .NOT. (STOCK_3 == STOCK->MODEL)
		REPLACE STOCK->MODEL       WITH STOCK_3
	ENDIF
	IF NEW_RECORD == .T. .OR. .NOT. (STOCK_4 == STOCK->SERIAL)
		REPLACE STOCK->SERIAL      WITH STOCK_4
	ENDIF
	IF NEW_RECORD == .T. .OR. .NOT. (STOCK_5 == STOCK->BOUGHT)
		REPLACE STOCK->BOUGHT      WITH STOCK_5
	ENDIF
	IF NEW_RECORD == .T. .OR. .NOT. (STOCK_6 == STOCK->PRICE)
		REPLACE STOCK->PRICE       WITH STOCK_6
	ENDIF
	IF NEW_RECORD == .T. .OR. .NOT. (STOCK_7 == STOCK->QTY)
		REPLACE STOCK->QTY         WITH STOCK_7
	ENDIF
	IF NEW_RECORD == .T. .OR. .NOT. (STOCK_8 == STOCK->MINQTY)
		REPLACE STOCK->MINQTY      WITH STOCK_8
	ENDIF
	IF NEW_RECORD == .T. .OR. .NOT. (STOCK_9 == STOCK->LOCATION)
		REPLACE STOCK->LOCATION    WITH STOCK_9
	ENDIF
	IF NEW_RECORD == .T. .OR. .NOT. (STOCK_10 == STOCK->SHELF)
		REPLACE STOCK->SHELF       WITH STOCK_10
	ENDIF
	IF NEW_RECORD == .T. .OR. .NOT. (STOCK_11 == STOCK->WEIGHT)
		REPLACE STOCK->WEIGHT      WITH STOCK_11
	ENDIF
	IF NEW_RECORD == .T. .OR. .NOT. (STOCK_12 == STOCK->FRAGILE)
		REPLACE STOCK->FRAGILE     WITH STOCK_12
	ENDIF
	IF NEW_RECORD == .T. .OR. .NOT. (STOCK_13 == STOCK->INSURED)
		REPLACE STOCK->INSURED     WITH STOCK_13
	ENDIF
	IF NEW_RECORD == .T. .OR. .NOT. (STOCK_15 == STOCK->SUPPLIER)
		REPLACE STOCK->SUPPLIER    WITH STOCK_15
	ENDIF
	IF NEW_RECORD == .T. .OR. .NOT. (STOCK_16 == STOCK->CONTACT)
		REPLACE STOCK->CONTACT     WITH STOCK_16
	ENDIF
	IF NEW_RECORD == .T. .OR. .NOT. (STOCK_17 == STOCK->PHONE)
		REPLACE STOCK->PHONE       WITH STOCK_17
	ENDIF
	IF NEW_RECORD == .T. .OR. .NOT. (STOCK_18 == STOCK->LASTCOUNT)
		REPLACE STOCK->LASTCOUNT   WITH STOCK_18
	ENDIF
	IF NEW_RECORD == .T. .OR. .NOT. (STOCK_19 == STOCK->COUNTEDBY)
		REPLACE STOCK->COUNTEDBY   WITH STOCK_19
	ENDIF
	IF NEW_RECORD == .T. .OR. .NOT. (STOCK_20 == STOCK->VALUE)
		REPLACE STOCK->VALUE       WITH STOCK_20
	ENDIF
	IF NEW_RECORD == .T. .OR. .NOT. (STOCK_21 == STOCK->PARTNO)
		REPLACE STOCK->PARTNO      WITH STOCK_21
	ENDIF

	*******************************************************

PROCEDURE STOC_MEMO		&& Memo Fields in a Window

	IF EOF() .OR. DELETED() .OR. RECNO() > LASTREC()
		DO PAUSE WITH "No Record to Edit"
		RETURN
	ENDIF

*	Request Locking on this Record
	IF .NOT. LOCK()
		DO PAUSE WITH "Record is Locked by Other User"
		RETURN
	ENDIF

	MEMO_TEXT = STOCK->NOTES
	DO MEMO_WINDOW WITH "NOTES", MEMO_TEXT
	IF .NOT. (MEMO_TEXT == STOCK->NOTES)
		REPLACE STOCK->NOTES WITH MEMO_TEXT
		COMMIT
	ENDIF
	DO STOC_SCRN

	*******************************************************

*
*		The  Following  Routines are  Generic
*		And common to Multi-database programs
*

	*******************************************************

PROCEDURE TOP		&& Top of File

	@ 23,00 CLEAR
	@ 23,35 SAY "SEARCHING"
	GOTO TOP

	*******************************************************

PROCEDURE NEXT		&& Next Record

	IF RECCOUNT() = 0
		DO PAUSE WITH "DataBase is Empty"
		RETURN
	ENDIF
	
	@ 23,00 CLEAR
	@ 23,35 SAY "SEARCHING"
	IF EOF()
		SKIP -1
	ENDIF
	SKIP
	IF EOF()
		@ 24,00 CLEAR
		DO PAUSE WITH "Last Record  / Press Return"
		@ 24,00 CLEAR
		GOTO BOTTOM
	ENDIF

	*******************************************************

PROCEDURE BACK		&& Prior Record

	@ 23,00 CLEAR
	@ 23,35 SAY "SEARCHING"
	IF BOF()
		@ 24,00 CLEAR
		DO PAUSE WITH "First Record  / Press Return"
		@ 24,00 CLEAR
		GOTO TOP
	ELSE
		SKIP -1
	ENDIF

	*******************************************************

PROCEDURE BOTTOM		&& Last Record in File

	@ 23,00 CLEAR
	@ 23,35 SAY "SEARCHING"
	GOTO BOTTOM

	*******************************************************

PROCEDURE MENU_BAR			&& Support Routine
PARAMETER MENU_OPTION , MENU_SEL

	@ 23,00 CLEAR
	MENU_LOCAL = " "
	DO WHILE .NOT. MENU_LOCAL$MENU_SEL
		MENU_LOCAL = " "
		@ 23,01 SAY MENU_OPTION  GET MENU_LOCAL PICTURE "!"
		READ
	ENDDO
	MENU_SEL = MENU_LOCAL

	*******************************************************

PROCEDURE PAUSE		&& Support Routine
PARAMETER MESSAGE

	IF LEN(MESSAGE) = 0
		 MESSAGE = "Press Enter to Continue"
	ENDIF
	STR_DUMMY = LEN(MESSAGE)
	STR_DUMMY = ((80 - (STR_DUMMY)) / 2)
	@ 24,00
	?? CHR(7)
	@ 24,00 CLEAR
	@ 23,79
	WAIT (SPACE(STR_DUMMY) + MESSAGE)
	@ 24,00 CLEAR

	*******************************************************

PROCEDURE CONFIRM		&& Support Routine
PARAMETER CON_MESSAGE

	IF LEN(CON_MESSAGE) = 0
		CON_MESSAGE = "Please Confirm "
	ENDIF
	STR_DUMMY = LEN(CON_MESSAGE)
	STR_DUMMY = ((80 - (STR_DUMMY)) / 2)
	@ 24,00
	?? CHR(7)
	@ 24,00 CLEAR
	@ 24,STR_DUMMY SAY CON_MESSAGE GET OK PICTURE "@L"
	READ

	*******************************************************

PROCEDURE SERVICE		&& Dos Service

	OK = .T.
	DO WHILE OK
		CLEAR
		M_COMMAND = SPACE(60)
		@ 0, 0 SAY "Simple Dos Service    Type EXIT to return"
		@ 2,1 GET M_COMMAND
		READ
		IF "EXIT"$(UPPER(M_COMMAND))
			OK = .F.
		ELSE
			HB_SETENV("DOS_COMMAND", TRIM(M_COMMAND))
			RUN ('echo; sh -c "$DOS_COMMAND"; printf "\nPress Return to Continue "; read DOS_KEY')
		ENDIF
	ENDDO

	*******************************************************

PROCEDURE REPORTS		&& Report Module
PARAMETER REPORT_FRM

	IF .NOT. FILE (REPORT_FRM)
		DO PAUSE WITH "REPORT FILE " + REPORT_FRM + " NOT FOUND"
	ELSE
		PRINT_JOB = PRINTER_THERE()
		PRINT_FILE = IIF(PRINT_JOB, PRINTOUT_TEMP(REPORT_FRM), PRINTOUT_NAME(REPORT_FRM))
		WORK_BEGIN(LASTREC())	&&	From the first record, as far as Esc lets it go
		SET CONSOLE OFF
		REPORT FORM &REPORT_FRM TO FILE (PRINT_FILE) REST WHILE RECORD_DONE()
		PRINTED = PRINTOUT_DONE(PRINT_FILE, PRINT_JOB, REPORT_FRM)
		SET CONSOLE ON
		DO CASE
		CASE PRINTED
			DO PAUSE WITH WORK_STOPPED() + "The report went to the printer"
		CASE PRINT_JOB
			DO PAUSE WITH WORK_STOPPED() + "lpr failed: the report is in " + PRINTOUT_NAME(REPORT_FRM)
		OTHERWISE
			DO PAUSE WITH WORK_STOPPED() + "No printer: the report is in " + PRINTOUT_NAME(REPORT_FRM)
		ENDCASE
	ENDIF

	*******************************************************

PROCEDURE LABELS		&& Labels Module
PARAMETER LABEL_LBL

	IF .NOT. FILE (LABEL_LBL)
		DO PAUSE WITH "LABEL FILE " + LABEL_LBL + " NOT FOUND"
	ELSE
		PRINT_JOB = PRINTER_THERE()
		PRINT_FILE = IIF(PRINT_JOB, PRINTOUT_TEMP(LABEL_LBL), PRINTOUT_NAME(LABEL_LBL))
		WORK_BEGIN(LASTREC())	&&	From the first record, as far as Esc lets it go
		IF PRINT_JOB
			LBL_DATA = HB_MEMOREAD(LABEL_LBL)	&&	Height, width, margin, lines and spaces between, across
			OK = .T.
			DO WHILE OK		&&	A sample to line the labels up, each a job of its own
				LBL_SAMPLE = ""
				FOR LBL_LINE = 1 TO BIN2W(SUBSTR(LBL_DATA, 62, 2))
					LBL_SAMPLE = LBL_SAMPLE + SPACE(BIN2W(SUBSTR(LBL_DATA, 66, 2))) + ;
						REPLICATE(REPLICATE("*", BIN2W(SUBSTR(LBL_DATA, 64, 2))) + ;
						SPACE(BIN2W(SUBSTR(LBL_DATA, 70, 2))), MAX(1, BIN2W(SUBSTR(LBL_DATA, 72, 2))) - 1) + ;
						REPLICATE("*", BIN2W(SUBSTR(LBL_DATA, 64, 2))) + CHR(10)
				NEXT
				OK = .F.		&&	More only on a typed Y
				IF PRINTER_JOB(LBL_SAMPLE + REPLICATE(CHR(10), BIN2W(SUBSTR(LBL_DATA, 68, 2))))
					DO CONFIRM WITH "Do you want more samples? "
				ELSE
					DO PAUSE WITH "lpr failed: no sample printed"
				ENDIF
			ENDDO
		ENDIF
		SET CONSOLE OFF
		LABEL FORM &LABEL_LBL TO FILE (PRINT_FILE) REST WHILE RECORD_DONE()
		PRINTED = PRINTOUT_DONE(PRINT_FILE, PRINT_JOB, LABEL_LBL)
		SET CONSOLE ON
		DO CASE
		CASE PRINTED
			DO PAUSE WITH WORK_STOPPED() + "The labels went to the printer"
		CASE PRINT_JOB
			DO PAUSE WITH WORK_STOPPED() + "lpr failed: the labels are in " + PRINTOUT_NAME(LABEL_LBL)
		OTHERWISE
			DO PAUSE WITH WORK_STOPPED() + "No printer: the labels are in " + PRINTOUT_NAME(LABEL_LBL)
		ENDCASE
	ENDIF

	*******************************************************

PROCEDURE EXTN_NAME		&& External Name
PARAMETER UT_NAME

	@ 24,00 CLEAR
	@ 24,30 SAY "FILE NAME => " GET UT_NAME	PICTURE "XXXXXXXXXXXX"
	READ
	IF "" = TRIM(UT_NAME)
		UT_NAME = "NONAME"
	ENDIF


	*******************************************************

PROCEDURE MEMO_WINDOW		&& Memo Window
PARAMETER MEMO_NAME , MEMO_TEXT

	@ 23,00 CLEAR
	IF MEMO_BINARY(MEMO_TEXT)
		DO PAUSE WITH MEMO_NAME + " holds binary data (" + LTRIM(STR(LEN(MEMO_TEXT))) + " bytes): not shown, never changed"
		RETURN
	ENDIF
	IF CHR(9) $ MEMO_TEXT .OR. CHR(141) $ MEMO_TEXT
		@ 23,01 SAY MEMO_NAME + " :  tabs in it: shown only, not changed  /  Esc Leave"
		MEMOEDIT(MEMO_TEXT, 02, 01, 21, 78, .F.)
		@ 23,00 CLEAR
		RETURN
	ENDIF
	MEMO_OLD = STRTRAN(MEMO_TEXT, CHR(13) + CHR(10), "")
	IF CHR(13) $ MEMO_OLD .OR. CHR(10) $ MEMO_OLD	&&	A line ended by a CR or an LF alone
		@ 23,01 SAY MEMO_NAME + " :  line ends of its own: shown only, not changed  /  Esc Leave"
		MEMOEDIT(MEMO_TEXT, 02, 01, 21, 78, .F.)
		@ 23,00 CLEAR
		RETURN
	ENDIF
	@ 23,01 SAY MEMO_NAME + " :  Ctrl+W Save  /  Esc Leave Unchanged"
	MEMO_NEW = MEMOEDIT(MEMO_TEXT, 02, 01, 21, 78, .T.)
	MEMO_NEW = STRTRAN(STRTRAN(MEMO_NEW, CHR(13) + CHR(10), CHR(10)), CHR(141) + CHR(10), "")
	MEMO_OLD = STRTRAN(STRTRAN(MEMO_TEXT, CHR(13) + CHR(10), CHR(10)), CHR(141) + CHR(10), "")
	IF .NOT. (MEMO_NEW == MEMO_OLD)
		MEMO_TEXT = STRTRAN(MEMO_NEW, CHR(10), CHR(13) + CHR(10))
	ENDIF
	@ 23,00 CLEAR

	*******************************************************

FUNCTION MEMO_BINARY		&& Support Routine
PARAMETER MEMO_TEXT

	FOR MEMO_BYTE = 0 TO 31
		IF AT(CHR(MEMO_BYTE), CHR(9) + CHR(10) + CHR(12) + CHR(13)) == 0 .AND. CHR(MEMO_BYTE) $ MEMO_TEXT
			RETURN .T.
		ENDIF
	NEXT
	RETURN .F.

	*******************************************************

FUNCTION FITS		&& Support Routine
PARAMETER FITS_OK , FITS_NAME

	IF .NOT. FITS_OK
		DO PAUSE WITH FITS_NAME + " cannot hold this number"
	ENDIF
	RETURN FITS_OK

	*******************************************************

FUNCTION OPEN_PROBLEM		&& Support Routine
PARAMETER ERR

	OPEN_FILE = IIF(EMPTY(ERR:FILENAME), "The database", ERR:FILENAME)
	DO CASE
		CASE ERR:OSCODE == 32 .OR. ERR:OSCODE == 33
			RETURN OPEN_FILE + " is in use by another program"
		CASE ERR:OSCODE == 5 .OR. ERR:OSCODE == 13
			RETURN OPEN_FILE + " cannot be written: it or its folder is read-only"
		CASE ERR:GENCODE == 32
			RETURN OPEN_FILE + " is damaged, or of a kind Harbour cannot open"
	ENDCASE
	RETURN OPEN_FILE + " cannot be opened: " + ERR:DESCRIPTION

	*******************************************************

FUNCTION ERROR_STOP		&& Support Routine
PARAMETER ERR

	DO WHILE DISPCOUNT() > 0	&&	What the screen held back is shown before the message
		DISPEND()
	ENDDO
	IF (ERR:GENCODE == 5 .AND. ERR:CANSUBSTITUTE) .OR. (ERR:GENCODE == 41 .AND. ERR:CANRETRY) .OR. ;
	   (((ERR:GENCODE == 21 .AND. ERR:OSCODE == 32) .OR. ERR:GENCODE == 40) .AND. ERR:CANDEFAULT)
		RETURN EVAL(DEFAULT_ERRORS, ERR)
	ENDIF
	ERR_TEXT = "Error " + ERR:SUBSYSTEM + "/" + LTRIM(STR(ERR:SUBCODE)) + " " + ERR:DESCRIPTION
	IF .NOT. EMPTY(ERR:FILENAME)
		ERR_TEXT = ERR_TEXT + ": " + ERR:FILENAME
	ENDIF
	IF .NOT. EMPTY(ERR:OPERATION)
		ERR_TEXT = ERR_TEXT + ": " + ERR:OPERATION
	ENDIF
	DO PAUSE WITH LEFT(ERR_TEXT, 79)
	DO PAUSE WITH "The program ends here  / Press Return"
	ERRORLEVEL(1)
	QUIT
	RETURN .F.

	*******************************************************

FUNCTION PRINTER_THERE		&& Support Routine
	PATH_LIST = HB_ATOKENS(GETENV("PATH"), ":")
	FOR PATH_AT = 1 TO LEN(PATH_LIST)
		IF .NOT. EMPTY(PATH_LIST[PATH_AT]) .AND. FILE(PATH_LIST[PATH_AT] + "/lpr")
			RETURN .T.
		ENDIF
	NEXT
	RETURN .F.

	*******************************************************

FUNCTION PRINTOUT_NAME		&& Support Routine
PARAMETER FORM_FILE

	RETURN LEFT(FORM_FILE, LEN(FORM_FILE) - 3) + IIF(ISLOWER(RIGHT(FORM_FILE, 1)), "prn", "PRN")

	*******************************************************

FUNCTION PRINTOUT_TEMP		&& Support Routine
PARAMETER FORM_FILE

	TEMP_NAME = ""
	TEMP_FILE = HB_FTEMPCREATEEX(@TEMP_NAME, NIL, "prn", ".tmp")
	IF TEMP_FILE == -1		&&	No temporary folder to write in: the current one
		TEMP_FILE = HB_FTEMPCREATEEX(@TEMP_NAME, ".", "prn", ".tmp")
	ENDIF
	IF TEMP_FILE == -1
		RETURN PRINTOUT_NAME(FORM_FILE)
	ENDIF
	FCLOSE(TEMP_FILE)
	RETURN TEMP_NAME

	*******************************************************

FUNCTION PRINTER_JOB		&& Support Routine
PARAMETER JOB_TEXT

	LPR_SAID = ""
	RETURN HB_PROCESSRUN("lpr", JOB_TEXT, @LPR_SAID, @LPR_SAID) == 0

	*******************************************************

FUNCTION PRINTOUT_DONE		&& Support Routine
PARAMETER PRINT_OUT , PRINT_TO , FORM_FILE

	PRINT_TEXT = HB_STRTOUTF8(HB_MEMOREAD(PRINT_OUT))
	IF LOWER(RIGHT(PRINT_OUT, 4)) == ".tmp"
		FERASE(PRINT_OUT)
	ENDIF
	IF PRINT_TO .AND. PRINTER_JOB(IIF(RIGHT(PRINT_TEXT, 1) == CHR(26), ;
		LEFT(PRINT_TEXT, LEN(PRINT_TEXT) - 1), PRINT_TEXT))
		RETURN .T.
	ENDIF
	HB_MEMOWRIT(PRINTOUT_NAME(FORM_FILE), PRINT_TEXT)
	RETURN .F.

	*******************************************************

FUNCTION KEY_FILTER		&& Support Routine
PARAMETER KEY_CODE

	IF .NOT. (KEY_LINE == "")	&&	The message of a refused character goes with the next key
		RESTSCREEN(24, 0, 24, 79, KEY_LINE)
		KEY_LINE = ""
	ENDIF
	IF INT(KEY_CODE / 16777216) == 67 .AND. HB_KEYCHAR(KEY_CODE) == ""	&&	A Unicode key (0x43......) with no byte
		KEY_LINE = SAVESCREEN(24, 0, 24, 79)
		HB_DISPOUTAT(24, 0, PADC("This character is not in the table's code page: it cannot be stored", 80))
		RETURN 0
	ENDIF
	RETURN KEY_CODE

	*******************************************************

FUNCTION VERSION_BYTE		&& Support Routine
PARAMETER VERSION_FILE , VERSION_OLD

	VERSION_NOW = ""
	VERSION_AT = HB_VFOPEN(VERSION_FILE, IIF(VERSION_OLD == "", 0, 2) + 64)	&&	FO_READ or FO_READWRITE, FO_DENYNONE
	IF VERSION_AT != NIL
		VERSION_NOW = HB_VFREADLEN(VERSION_AT, 1)
		IF LEN(VERSION_OLD) == 1 .AND. LEN(VERSION_NOW) == 1 .AND. .NOT. (VERSION_NOW == VERSION_OLD)
			HB_VFWRITEAT(VERSION_AT, VERSION_OLD, 1, 0)
		ENDIF
		HB_VFCLOSE(VERSION_AT)
	ENDIF
	RETURN VERSION_NOW

	*******************************************************

FUNCTION WORK_BEGIN		&& Support Routine
PARAMETER WORK_OF

	GO TOP
	DONE_COUNT = 0
	DONE_OF = WORK_OF
	DONE_STOPPED = .F.
	RETURN .T.

	*******************************************************

FUNCTION RECORD_DONE		&& Support Routine
	IF DONE_COUNT > 0 .AND. DONE_COUNT % 100 == 0
		HB_DISPOUTAT(24, 0, PADC(LTRIM(STR(DONE_COUNT)) + IIF(DONE_OF > 0, " of " + LTRIM(STR(DONE_OF)), "") + ;
			" records done  /  Esc stops", 80))
		IF INKEY() == 27
			DONE_STOPPED = .T.
			RETURN .F.
		ENDIF
	ENDIF
	DONE_COUNT = DONE_COUNT + 1
	RETURN .T.

	*******************************************************

FUNCTION WORK_SAID		&& Support Routine
PARAMETER WORK_WHAT

	IF NEXTKEY() == 27		&&	An Esc after the work's last look at the keyboard: too late
		INKEY()
	ENDIF
	RETURN IIF(DONE_STOPPED, "Stopped by Esc: ", "") + LTRIM(STR(DONE_COUNT)) + ;
		IIF(DONE_COUNT == 1, " record ", " records ") + WORK_WHAT

	*******************************************************

FUNCTION WORK_STOPPED		&& Support Routine
	IF NEXTKEY() == 27		&&	An Esc after the work's last look at the keyboard: too late
		INKEY()
	ENDIF
	RETURN IIF(DONE_STOPPED, "Stopped by Esc after " + LTRIM(STR(DONE_COUNT)) + " records. ", "")

	*******************************************************

FUNCTION PACK_BEGIN		&& Support Routine
	DONE_COUNT = 0
	RETURN MAX(1, INT(LASTREC() / 100))

	*******************************************************

FUNCTION PACK_DONE		&& Support Routine
	DONE_COUNT = DONE_COUNT + MAX(1, INT(LASTREC() / 100))
	HB_DISPOUTAT(24, 30, PADR("Packing Deleted Records " + IIF(DONE_COUNT + MAX(1, INT(LASTREC() / 100)) <= LASTREC(), ;
		STR(INT(DONE_COUNT * 100 / LASTREC()), 3) + "%", "done, the index built anew"), 50))
	RETURN .T.

	*******************************************************

PROCEDURE SPARE		&& SPARE 
*
*
*

	*******************************************************


*		End of Talvenor program  STOCK.PRG source code
